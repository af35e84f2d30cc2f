#include "game/core/saves/StringArrayFormat.h"

#include "engine/core/Log.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf8.h"

namespace game {

using engine::Debug;

std::optional<std::string> StringArrayFormat::Encode(const std::vector<std::string>& strings,
                                                     const std::string& key) {
    std::vector<std::uint8_t> header;
    header.reserve(strings.size() + 1);
    header.push_back(TypeTag);
    std::string body;
    for (const std::string& s : strings) {
        const std::size_t length = engine::Utf8::Utf16Length(s);
        if (length > MaxLength) {
            Debug::LogError("Strings cannot be longer than 255 characters when setting " + key);
            return std::nullopt;
        }
        header.push_back(static_cast<std::uint8_t>(length));
        body += s;
    }
    return engine::Base64::Encode(header) + "|" + body;
}

std::vector<std::string> StringArrayFormat::Decode(std::string_view text, const std::string& key) {
    const auto corrupt = [&key] {
        Debug::LogError("Corrupt preference file for " + key);
        return std::vector<std::string>{};
    };
    // The separator's position counts characters, as the lengths do.
    const std::size_t separator = text.find('|');
    if (separator == std::string_view::npos || engine::Utf8::Utf16Length(text.substr(0, separator)) < 4) {
        return corrupt();
    }
    const auto header = engine::Base64::Decode(text.substr(0, separator));
    if (!header || header->empty())
        return corrupt();
    if ((*header)[0] != TypeTag) {
        Debug::LogError(key + " is not a string array");
        return {};
    }

    const std::u16string body = engine::Utf8::ToUtf16(text.substr(separator + 1));
    std::vector<std::string> strings;
    strings.reserve(header->size() - 1);
    std::size_t start = 0;
    for (std::size_t i = 1; i < header->size(); ++i) {
        const std::size_t length = (*header)[i];
        if (start + length > body.size())
            return corrupt();
        strings.push_back(engine::Utf8::FromUtf16(std::u16string_view(body).substr(start, length)));
        start += length;
    }
    return strings;
}

}  // namespace game

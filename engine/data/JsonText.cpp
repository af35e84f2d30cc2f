#include "engine/data/JsonText.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

// Characters of the text as the parser reads them, recording how far it has read, so that the builder
// below can say where a problem it finds sits.
class TrackedChars {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedChars(const char* at, const char** read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    TrackedChars& operator++() {
        *read_ = ++at_;
        return *this;
    }
    TrackedChars operator++(int) {
        TrackedChars before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedChars& other) const { return at_ == other.at_; }
    bool operator!=(const TrackedChars& other) const { return at_ != other.at_; }

private:
    const char* at_;
    const char** read_;
};

// Builds the document from the parser's events, refusing what is nested too deep and keys that repeat.
template <typename Json>
class LimitedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    // read: how far the parser has read, when it is tracked; without it a problem the builder finds is
    // only flagged (placeFound() false), and the text is read again with tracking to say where.
    LimitedBuilder(Json& root, std::string_view text, const char* const* read, int maxDepth,
                   std::string& error)
        : root_(root), text_(text), read_(read), maxDepth_(maxDepth), error_(error) {}

    bool placeFound() const { return read_ != nullptr; }

    bool null() { return Put(nullptr) != nullptr; }
    bool boolean(bool value) { return Put(value) != nullptr; }
    bool number_integer(number_integer_t value) { return Put(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Put(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Put(value) != nullptr; }
    bool string(string_t& value) { return Put(std::move(value)) != nullptr; }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))) != nullptr; }

    bool start_object(std::size_t) {
        if (!Open(Json::object()))
            return false;
        keys_.emplace_back();
        return true;
    }
    bool key(string_t& key) {
        if (Repeated(key)) {
            if (!read_) {
                error_ = "repeated key";
                return false;
            }
            // The parser has just read the key's closing quote.
            const std::size_t end = Offset();
            const std::size_t start = end >= key.size() + 2 ? end - key.size() - 2 : 0;
            error_ = JsonPlace(text_, start) + ": the key " + JsonPreview(Json(key)) +
                     " appears twice in one object";
            return false;
        }
        key_ = std::move(key);
        return true;
    }
    bool end_object() {
        keys_.pop_back();
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() {
        open_.pop_back();
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        if (e.id == 406) {
            // A number that does not fit a double ("1e400"); the parser stands after it.
            const std::size_t start = position >= token.size() ? position - token.size() : 0;
            error_ = JsonPlace(text_, start) + ": the number " + token.substr(0, 40) + " is out of range";
            return false;
        }
        // "[json.exception.parse_error.101] parse error at line 2, column 5: ..." without the tag.
        const std::string what = e.what();
        const auto tag = what.find("] ");
        error_ = "syntax error: " + (tag == std::string::npos ? what : what.substr(tag + 2));
        return false;
    }

private:
    using Object = typename Json::object_t;
    // An ordered object is a list of pairs whose own insert searches it.
    static constexpr bool kOrdered =
        std::is_base_of_v<std::vector<typename Object::value_type, typename Object::allocator_type>, Object>;
    // The keys of a large ordered object, for finding a repeated one without searching it.
    using KeySet = std::unique_ptr<std::unordered_set<std::string>>;
    static constexpr std::size_t kSearchedKeys = 16;

    std::size_t Offset() const { return static_cast<std::size_t>(*read_ - text_.data()); }

    bool Repeated(const string_t& key) {
        const Object& object = open_.back()->template get_ref<const Object&>();
        if constexpr (!kOrdered) {
            return object.find(key) != object.end();
        } else {
            KeySet& set = keys_.back();
            if (set)
                return !set->insert(key).second;
            for (const auto& [existing, value] : object)
                if (existing == key)
                    return true;
            if (object.size() >= kSearchedKeys) {
                set = std::make_unique<std::unordered_set<std::string>>();
                for (const auto& [existing, value] : object)
                    set->insert(existing);
                set->insert(key);
            }
            return false;
        }
    }

    bool Open(Json&& container) {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            if (!read_) {
                error_ = "too deep";
                return false;
            }
            // The parser has just read the opening bracket.
            error_ = JsonPlace(text_, Offset() > 0 ? Offset() - 1 : 0) +
                     ": lists and objects nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        Json* made = Put(std::move(container));
        open_.push_back(made);
        return true;
    }

    template <typename Value>
    Json* Put(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            auto& list = parent.template get_ref<typename Json::array_t&>();
            list.emplace_back(std::forward<Value>(value));
            return &list.back();
        }
        auto& object = parent.template get_ref<Object&>();
        if constexpr (kOrdered) {
            // Keys are known to be new, so append (a search per key would make a large object quadratic).
            auto& pairs =
                static_cast<std::vector<typename Object::value_type, typename Object::allocator_type>&>(
                    object);
            pairs.emplace_back(std::move(key_), Json(std::forward<Value>(value)));
            return &pairs.back().second;
        } else {
            return &object.emplace(std::move(key_), Json(std::forward<Value>(value))).first->second;
        }
    }

    Json& root_;
    std::string_view text_;
    const char* const* read_;
    int maxDepth_;
    std::string& error_;
    std::vector<Json*> open_;
    std::vector<KeySet> keys_;  // one per open object
    string_t key_;
};

}  // namespace

std::string JsonPlace(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

template <typename Json>
std::optional<Json> ParseJsonText(std::string_view text, std::string& error, int maxDepth) {
    Json root;
    error.clear();
    LimitedBuilder<Json> builder(root, text, nullptr, maxDepth, error);
    if (Json::sax_parse(text.data(), text.data() + text.size(), &builder))
        return root;
    if (!error.empty() && !error.starts_with("syntax error") && !error.starts_with("line ")) {
        // A limit the builder found: read again, following the parser, to say where.
        const char* read = text.data();
        LimitedBuilder<Json> placing(root, text, &read, maxDepth, error);
        Json::sax_parse(TrackedChars(text.data(), &read), TrackedChars(text.data() + text.size(), &read),
                        &placing);
    }
    if (error.empty())
        error = "syntax error";
    return std::nullopt;
}

namespace {

// A list or object of a few short plain values, short enough to show as it is.
template <typename Json>
bool ShortAndPlain(const Json& value) {
    constexpr std::size_t kMostItems = 4, kLongestText = 16;
    if (value.size() > kMostItems)
        return false;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (value.is_object() && it.key().size() > kLongestText)
            return false;
        if (it->is_structured() ||
            (it->is_string() && it->template get_ref<const typename Json::string_t&>().size() > kLongestText))
            return false;
    }
    return true;
}

}  // namespace

template <typename Json>
std::string JsonPreview(const Json& value) {
    constexpr std::size_t kLongest = 40;
    switch (value.type()) {
        case Json::value_t::array:
            if (ShortAndPlain(value))
                return value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return "a list of " + std::to_string(value.size()) + (value.size() == 1 ? " item" : " items");
        case Json::value_t::object:
            if (ShortAndPlain(value))
                return value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return "an object of " + std::to_string(value.size()) + (value.size() == 1 ? " key" : " keys");
        case Json::value_t::string: {
            const auto& text = value.template get_ref<const typename Json::string_t&>();
            if (text.size() <= kLongest)
                return value.dump(-1, ' ', false, Json::error_handler_t::replace);
            std::size_t cut = kLongest;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                --cut;  // not inside a UTF-8 sequence
            return Json(text.substr(0, cut)).dump(-1, ' ', false, Json::error_handler_t::replace) + "...";
        }
        default:
            return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

template std::optional<nlohmann::json> ParseJsonText(std::string_view, std::string&, int);
template std::optional<nlohmann::ordered_json> ParseJsonText(std::string_view, std::string&, int);
template std::string JsonPreview(const nlohmann::json&);
template std::string JsonPreview(const nlohmann::ordered_json&);

}  // namespace engine

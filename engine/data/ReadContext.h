// ReadContext: what a codec needs while it reads a value: where it is (file, object, component, field
// path) for the messages, the report the problems go to, and the resolution of references.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"

namespace engine {

class ContentLibrary;
class GameObject;
class Object;

// Finds the targets of references by id and by path inside the file being read.
class ReferenceScope {
public:
    virtual ~ReferenceScope() = default;
    virtual Object* FindId(const std::string& id) const = 0;
    // A path from a root object of the file: "World/Car/Wheel".
    virtual GameObject* FindPath(const std::string& path) const = 0;
};

class ReadContext {
public:
    // The library loads referenced templates and assets; without one such references are errors.
    ReadContext(ContentLibrary* library, std::string file, LoadReport& report);

    ContentLibrary* library() const { return library_; }
    const std::string& file() const { return file_; }
    LoadReport& report() const { return report_; }
    void SetScope(const ReferenceScope* scope) { scope_ = scope; }
    void SetObject(std::string path) { object_ = std::move(path); }
    const std::string& object() const { return object_; }
    void SetComponent(std::string type) { component_ = std::move(type); }

    // Marks where the value being read sits until it goes out of scope; locations nest into field paths
    // like "wheels[1].radius".
    class Location {
    public:
        ~Location() { context_.path_.pop_back(); }
        Location(const Location&) = delete;
        Location& operator=(const Location&) = delete;

    private:
        friend class ReadContext;
        explicit Location(ReadContext& context) : context_(context) {}
        ReadContext& context_;
    };
    [[nodiscard]] Location Enter(std::string_view field);
    [[nodiscard]] Location EnterIndex(size_t index);
    [[nodiscard]] Location EnterKey(std::string_view key);

    // A problem that fails the load.
    void Error(std::string message);
    // A problem that is reported while the rest loads (unknown fields).
    void Warning(std::string message);
    // "expected <what>, found <kind of data>".
    void Expected(const std::string& what, const Json& found);
    // True once the file has too many problems to be worth reading on (LoadReport::Hopeless): loops over
    // its values stop.
    bool Stopped() const { return report_.Hopeless(file_); }

    // Reads a reference: null, {"ref": id}, {"path": path} (with "component": type to pick a component),
    // {"template": name} or {"asset": name}. False, with the problem reported, when the data is not a
    // reference or its target cannot be found; null gives true and nullptr.
    bool ResolveReference(const Json& data, Object*& target);

private:
    void Report(std::string message, bool fatal);
    std::string FieldPath() const;

    ContentLibrary* library_;
    std::string file_;
    LoadReport& report_;
    const ReferenceScope* scope_ = nullptr;
    std::string object_;
    std::string component_;
    std::vector<std::string> path_;
};

}  // namespace engine

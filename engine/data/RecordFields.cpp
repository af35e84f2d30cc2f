#include "engine/data/RecordFields.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/ReadContext.h"

namespace engine {
namespace {

// A described field of a record with the record's part that declares it.
struct BoundField {
    const FieldInfo* info;
    void* owner;
};

// Base fields first, as AllFields orders them.
std::vector<BoundField> RecordFieldsOf(void* record, const TypeInfo& type) {
    std::vector<std::vector<BoundField>> levels;
    void* owner = record;
    for (const TypeInfo* t = &type; t && owner; t = t->base) {
        std::vector<BoundField> level;
        for (const auto& f : t->fields)
            level.push_back({&f, owner});
        levels.push_back(std::move(level));
        owner = t->base && t->toBase ? t->toBase(owner) : nullptr;
    }
    std::vector<BoundField> out;
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        out.insert(out.end(), it->begin(), it->end());
    return out;
}

template <typename Find>
void ReadFields(const Json& data, ReadContext& context, Find&& find) {
    if (!data.is_object())
        return context.Expected("an object of field values", data);
    for (const auto& [name, value] : data.items()) {
        if (context.Stopped())
            return;
        auto at = context.Enter(name);
        void* address = nullptr;
        const FieldInfo* field = find(name, address);
        if (!field) {
            context.Warning("unknown field");
        } else if (!field->codec || !address) {
            context.Error("the field is described without a data codec");
        } else {
            field->codec->value().Read(value, address, context);
        }
    }
}

}  // namespace

void ReadObjectFields(const Json& data, Object& object, const TypeInfo& type, ReadContext& context) {
    auto fields = type.AllFields();
    ReadFields(data, context, [&](const std::string& name, void*& address) -> const FieldInfo* {
        for (const FieldInfo* f : fields) {
            if (f->name != name)
                continue;
            address = f->address ? f->address(object) : nullptr;
            return f;
        }
        return nullptr;
    });
}

Json WriteObjectFields(const Object& object, const TypeInfo& type, WriteContext& context) {
    Json out = Json::object();
    for (const FieldInfo* f : type.AllFields()) {
        if (!f->codec || !f->address)
            continue;
        out[f->name] = f->codec->value().Write(f->address(const_cast<Object&>(object)), context);
    }
    return out;
}

void ReadRecordFields(const Json& data, void* record, const TypeInfo& type, ReadContext& context) {
    auto fields = RecordFieldsOf(record, type);
    ReadFields(data, context, [&](const std::string& name, void*& address) -> const FieldInfo* {
        for (const BoundField& f : fields) {
            if (f.info->name != name)
                continue;
            address = f.info->codec ? f.info->codec->Member(f.owner) : nullptr;
            return f.info;
        }
        return nullptr;
    });
}

Json WriteRecordFields(const void* record, const TypeInfo& type, WriteContext& context) {
    Json out = Json::object();
    for (const BoundField& f : RecordFieldsOf(const_cast<void*>(record), type)) {
        if (!f.info->codec)
            continue;
        out[f.info->name] = f.info->codec->value().Write(f.info->codec->Member(f.owner), context);
    }
    return out;
}

void RemapRecordFields(void* record, const TypeInfo& type, const ObjectRemap& remap) {
    for (const BoundField& f : RecordFieldsOf(record, type))
        if (f.info->codec)
            f.info->codec->value().Remap(f.info->codec->Member(f.owner), remap);
}

}  // namespace engine

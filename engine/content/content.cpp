/*
 * Reads scenes, templates and assets from JSON into live objects, and copies object trees by
 * writing fields to JSON and reading them back. Loader works in two passes: Build makes objects
 * and components and collects ids, then ReadAllFields fills the fields, so a reference may point
 * forward in its file. Resolving an asset or template reference can call back into ContentLibrary
 * and load a further file. Instantiate builds a copy under the inert template holder, fills it
 * there and then moves it to its parent.
 */
#include "engine/content/content.h"

#include <fstream>
#include <set>

#include "engine/reflection/json_parse.h"
#include "engine/runtime.h"

namespace Engine {

namespace {

bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    // Read whole, then parsed from memory: a world's scene is several MB.
    std::string text;
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which is caught below. An empty file reads zero bytes
    // successfully and reaches ParseJson as an empty text.
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) text.resize(static_cast<size_t>(size));
    if (size < 0 || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::string why;
    if (!ParseJson(text, out, why)) {
        error = path.string() + ": not valid JSON: " + why;
        return false;
    }
    return true;
}

/// The member named `key`, or none: one look-up where contains() and
/// operator[] make two.
const Json* Member(const Json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

}  // namespace

/// Builds objects from one file: first every object and component, then
/// every field, so that all references resolve before any callback.
class Loader final : public ReadContext {
public:
    Loader(ContentLibrary& lib, std::string fileName) : lib_(lib) { file = std::move(fileName); }

    // Makes one object and, depth first, its children. Returns null only when j is not an object;
    // other problems are recorded with Fail and building goes on, so one run reports as many
    // errors as it can. scene is used only when parent is null, which is why children and
    // templates pass null for it.
    SceneObject* Build(const Json& j, Scene* scene, Transform* parent, bool isTemplate) {
        const Json* nameValue = Member(j, "name");
        std::string name = nameValue && nameValue->is_string() ? nameValue->get<std::string>() : "Object";
        // Set before the first possible Fail, so that the error names this object. Member gives
        // null for anything but a JSON object, so looking up the name ahead of the check below is
        // harmless.
        object = name;
        if (!j.is_object()) return Fail("an object is a JSON object"), nullptr;
        SceneObject& o = parent ? SceneObject::Create(name, parent) : SceneObject::CreateIn(name, *scene, isTemplate);
        static const std::set<std::string, std::less<>> known{
            "name", "id", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"};
        for (auto& [k, v] : j.items())
            if (!known.count(k)) Fail("unknown key '" + k + "'");
        if (const Json* id = Member(j, "id")) {
            if (!id->is_string()) {
                Fail("an id is a text");
            } else if (!ids_.emplace(id->get<std::string>(), Ref<SceneObject>(o)).second) {
                fieldPath = {"id"};
                Fail("the id '" + id->get<std::string>() + "' is used twice");
                fieldPath.clear();
            }
        }
        Transform& t = o.GetTransform();
        Vector3 v3{0};
        Quaternion q{1, 0, 0, 0};
        // Reads one optional key. An absent key leaves the object's own default alone, and a value
        // that fails to read is not applied. fieldPath is set only around the read, so that errors
        // inside the codec name the key.
        auto field = [&](const char* key, auto& value, auto apply) {
            const Json* given = Member(j, key);
            if (!given) return;
            fieldPath = {key};
            if (Codec<std::remove_reference_t<decltype(value)>>::Read(*given, value, *this)) apply();
            fieldPath.clear();
        };
        field("position", v3, [&] { t.SetLocalPosition(v3); });
        field("rotation", q, [&] { t.SetLocalRotation(q); });
        // v3 may still hold the position read above, so it starts again from one before the scale
        // is read.
        v3 = Vector3(1);
        field("scale", v3, [&] { t.SetLocalScale(v3); });
        int layer = 0;
        field("layer", layer, [&] { o.SetLayer(layer); });
        std::string tag;
        field("tag", tag, [&] { o.SetTag(tag); });
        bool active = true;
        // Only noted here; it is applied at the end of Build, once the components and children are
        // attached.
        field("active", active, [&] {});

        if (const Json* cs = Member(j, "components")) {
            if (!cs->is_array()) {
                fieldPath = {"components"};
                Fail("expected a list");
                fieldPath.clear();
            } else {
                for (size_t i = 0; i < cs->size(); ++i) AddComponent(o, (*cs)[i], i);
            }
        }
        if (const Json* ch = Member(j, "children")) {
            if (!ch->is_array()) {
                Fail("children is a list");
            } else {
                for (auto& c : *ch) Build(c, nullptr, &t, isTemplate);
            }
        }
        if (!active) o.SetActive(false);
        return &o;
    }

    // Second pass: call it once, after every Build for the file and while the parsed Json is still
    // alive. object and fieldPath are set again for each entry, because by now they describe
    // whichever object was built last.
    void ReadAllFields() {
        for (auto& p : pending_) {
            Component* c = p.component.Get();
            // The component may be gone by the time its turn comes; its Ref is then empty and the
            // entry is skipped.
            if (!c) continue;
            object = p.objectName;
            fieldPath = {p.typeName};
            // The void pointer is made from the Entity base, as it is wherever an entity's fields
            // are read or written here. A type with several bases can have a different address for
            // each, so casting straight from another pointer type could hand over the wrong one.
            ReadFields(c->Type(), static_cast<void*>(static_cast<Entity*>(c)), *p.fields, *this);
            fieldPath.clear();
        }
        pending_.clear();
    }

    // Turns a reference value into the entity it names. A JSON null is a valid empty reference:
    // null with ok left true. An unknown name also returns null, but with ok set from Fail.
    // Anything that is not a single-key object with one of the three keys and a text goes to the
    // base class.
    Entity* Resolve(const Json& value, bool& ok) override {
        ok = true;
        if (value.is_null()) return nullptr;
        if (value.is_object() && value.size() == 1) {
            auto it = value.begin();
            if (it.value().is_string()) {
                const std::string& key = it.key();
                const std::string& name = it.value().get_ref<const std::string&>();
                if (key == "$ref") {
                    auto found = ids_.find(name);
                    // The second test drops an id whose object has since been destroyed, so it is
                    // reported as dangling too.
                    if (found != ids_.end() && found->second) return found->second.Get();
                    return ok = Fail("dangling reference to '" + name + "'"), nullptr;
                }
                if (key == "$asset") {
                    // This can load another file in the middle of this one. That load has its own
                    // Loader, so the ids and pending fields here are not disturbed.
                    if (Asset* a = lib_.FindAsset(name)) return a;
                    return ok = Fail("no asset named '" + name + "'"), nullptr;
                }
                if (key == "$template") {
                    if (SceneObject* t = lib_.Template(name)) return t;
                    return ok = Fail("no template named '" + name + "'"), nullptr;
                }
            }
        }
        return ReadContext::Resolve(value, ok);
    }

private:
    // Adds the component at once but leaves its fields for ReadAllFields, since they may refer to
    // objects not yet built. The index only serves error paths such as components[2].
    void AddComponent(SceneObject& o, const Json& c, size_t index) {
        fieldPath = {"components[" + std::to_string(index) + "]"};
        const Json* typeValue = Member(c, "type");
        if (!typeValue || !typeValue->is_string()) {
            Fail("a component has a type");
            fieldPath.clear();
            return;
        }
        std::string typeName = typeValue->get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || !type->isComponent) {
            Fail("unknown component type '" + typeName + "'");
            fieldPath.clear();
            return;
        }
        for (auto& [k, v] : c.items())
            if (k != "type" && k != "fields") Fail("unknown key '" + k + "'");
        fieldPath.clear();
        // An object already has its Transform, so an entry of that type fills the existing one
        // instead of adding a second.
        Component* comp = type == &TypeOf<Transform>() ? &o.GetTransform() : &o.AddComponent(*type);
        if (const Json* fields = Member(c, "fields"))
            pending_.push_back({Ref<Component>(comp), o.Name(), std::move(typeName), fields});
    }

    struct PendingFields {
        Ref<Component> component;
        std::string objectName;
        std::string typeName;
        // Points into the parsed Json held by the caller, not at a copy.
        const Json* fields;
    };
    ContentLibrary& lib_;
    std::map<std::string, Ref<SceneObject>, std::less<>> ids_;
    std::vector<PendingFields> pending_;
};

void ContentLibrary::Adopt(Asset* asset) {
    made_.emplace_back(asset);
}

void ContentLibrary::Discard(Asset* asset) {
    // Only assets given to Adopt are found here. For one loaded from a file, or a null pointer,
    // nothing is erased.
    auto it = std::find_if(made_.begin(), made_.end(), [&](auto& p) { return p.get() == asset; });
    if (it != made_.end()) made_.erase(it);
}

ContentLibrary::~ContentLibrary() {
    made_.clear();
    templates_.clear();
    // Deleted in the body so that it goes before holderScene_, the scene it was created in, which
    // is destroyed with the members afterwards.
    delete holder_;  // inert: nothing to call on the way out
    holder_ = nullptr;
}

ContentLibrary& ContentLibrary::Get() {
    Runtime& rt = Runtime::Current();
    ContentLibrary* lib = rt.GetStorage().Find<ContentLibrary>();
    // The folder is set only when the library is first made for this Runtime, so a later SetFolder
    // is not overwritten.
    if (!lib) {
        lib = &rt.GetStorage().Get<ContentLibrary>();
        lib->SetFolder(rt.GetOptions().contentDir);
    }
    return *lib;
}

SceneObject* ContentLibrary::TemplateHolder() {
    if (!holder_) {
        holderScene_ = std::make_unique<Scene>();
        holder_ = &SceneObject::CreateIn("Templates", *holderScene_, true);
    }
    return holder_;
}

SceneObject* ContentLibrary::Template(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end() && it->second) return it->second.Get();
    std::filesystem::path path = folder_ / "templates" / (std::string(name) + ".json");
    Json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        Log::Error("{}", error);
        return nullptr;
    }
    Loader loader(*this, path.string());
    SceneObject* root = loader.Build(j, nullptr, &TemplateHolder()->GetTransform(), true);
    loader.ReadAllFields();
    // Errors in the fields do not discard the template: it is logged, cached and returned with
    // what could be read. Null comes back only for an unreadable file or a root that is not an
    // object.
    if (loader.Failed()) {
        for (auto& e : loader.Errors()) Log::Error("{}", e);
        lastErrors_ = loader.Errors();
    }
    if (root) templates_.emplace(std::string(name), Ref<SceneObject>(root));
    return root;
}

Asset* ContentLibrary::FindAsset(std::string_view name) {
    return LoadAssetFile(name, false);
}
Asset* ContentLibrary::Resource(std::string_view name) {
    return LoadAssetFile(name, true);
}

// Shared path of FindAsset and Resource. quiet silences only a missing file; one that exists but
// is broken is still logged.
Asset* ContentLibrary::LoadAssetFile(std::string_view name, bool quiet) {
    if (auto it = assets_.find(name); it != assets_.end()) return it->second.get();
    std::filesystem::path path = folder_ / "assets" / (std::string(name) + ".json");
    if (quiet && !std::filesystem::exists(path)) return nullptr;
    Json j;
    std::string error;
    if (!ReadJsonFile(path, j, error)) {
        Log::Error("{}", error);
        return nullptr;
    }
    Loader ctx(*this, path.string());
    ctx.object = std::string(name);
    const TypeInfo* type = j.is_object() && j.contains("type") && j["type"].is_string()
                               ? TypeRegistry::Find(j["type"].get<std::string>())
                               : nullptr;
    // The type must be registered, derive from Asset and have a factory. Testing in this order
    // keeps the null type from being used.
    if (!type || !type->IsA(TypeOf<Asset>()) || !type->createEntity) {
        ctx.fieldPath = {"type"};
        ctx.Fail("unknown asset type");
        for (auto& e : ctx.Errors()) Log::Error("{}", e);
        return nullptr;
    }
    auto* asset = dynamic_cast<Asset*>(type->createEntity());
    asset->name_ = name;
    asset->type_ = type;
    Asset* raw = asset;
    assets_.emplace(std::string(name), std::unique_ptr<Asset>(asset));  // before its fields: assets may cycle
    if (j.contains("fields")) ReadFields(*type, static_cast<void*>(static_cast<Entity*>(raw)), j["fields"], ctx);
    if (ctx.Failed()) {
        for (auto& e : ctx.Errors()) Log::Error("{}", e);
        lastErrors_ = ctx.Errors();
    }
    // Runs even when some fields failed. With A and B referring to each other, loading A starts B,
    // B finds the half-read A in assets_, and B's OnLoaded runs before A's; OnLoaded should not
    // count on referenced assets being complete.
    raw->OnLoaded();
    return raw;
}

bool ContentLibrary::LoadScene(Scene& scene, std::string_view name) {
    // The game's scenes first, then the small scenes that show one part of
    // the toolkit on its own, then those that the build films for cards.
    std::filesystem::path path = folder_ / "scenes" / (std::string(name) + ".json");
    // The first folder that has the file wins. When none does, path still points into scenes, and
    // that is the path the read error names.
    for (const char* sub : {"samples", "pictures"}) {
        if (std::filesystem::exists(path)) break;
        std::filesystem::path other = folder_ / sub / (std::string(name) + ".json");
        if (std::filesystem::exists(other)) path = other;
    }
    Json j;
    std::string error;
    lastErrors_.clear();
    if (!ReadJsonFile(path, j, error)) {
        Log::Error("{}", error);
        lastErrors_ = {error};
        return false;
    }
    Loader loader(*this, path.string());
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        loader.Fail("a scene is {\"objects\": [...]}");
    } else {
        // Every root is built before any field is read, so objects under different roots can refer
        // to each other in either direction.
        for (auto& o : j["objects"]) loader.Build(o, &scene, nullptr, false);
        loader.ReadAllFields();
    }
    if (loader.Failed()) {
        for (auto& e : loader.Errors()) Log::Error("{}", e);
        lastErrors_ = loader.Errors();
        return false;
    }
    return true;
}

size_t ContentLibrary::CheckAll(std::vector<std::string>& errors, const SceneRules& sceneRules) {
    // The list may already hold entries from the caller; only those added from here on are
    // counted.
    size_t before = errors.size();
    auto each = [&](const char* sub, auto fn) {
        std::filesystem::path dir = folder_ / sub;
        if (!std::filesystem::is_directory(dir)) return;
        std::vector<std::filesystem::path> files;
        for (auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // directory_iterator promises no order, so sorting keeps the report the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (auto& f : files) fn(f.stem().string());
    };
    each("assets", [&](const std::string& n) {
        lastErrors_.clear();
        Asset* asset = FindAsset(n);
        // A file that cannot be read is logged without filling lastErrors_, so a line is added
        // here to keep the failure in the report.
        if (!asset && lastErrors_.empty()) errors.push_back(n + ": cannot be loaded");
        errors.insert(errors.end(), lastErrors_.begin(), lastErrors_.end());
        if (!asset) return;
        // Problems found by Check go through a ReadContext, so that they carry file, object and
        // field like the loading errors.
        ReadContext report;
        report.file = (folder_ / "assets" / (n + ".json")).string();
        report.object = n;
        asset->Check([&](std::string_view field, std::string_view problem) {
            report.fieldPath = {std::string(field)};
            report.Fail(problem);
        });
        errors.insert(errors.end(), report.Errors().begin(), report.Errors().end());
    });
    each("templates", [&](const std::string& n) {
        lastErrors_.clear();
        if (!Template(n) && lastErrors_.empty()) errors.push_back(n + ": cannot be loaded");
        errors.insert(errors.end(), lastErrors_.begin(), lastErrors_.end());
    });
    auto scenes = [&](const std::string& n) {
        Scene scene;
        scene.name_ = n;
        if (!LoadScene(scene, n))
            errors.insert(errors.end(), lastErrors_.begin(), lastErrors_.end());
        else if (sceneRules)
            sceneRules(n, scene, errors);
        // The scene is local and a failed LoadScene leaves its objects behind, so the roots are
        // deleted in both cases. The loop walks a copy of the list, which stays fixed while they
        // go.
        for (SceneObject* r : std::vector<SceneObject*>(scene.Roots())) delete r;  // never woken
    };
    each("scenes", scenes);
    each("samples", scenes);
    each("pictures", scenes);
    return errors.size() - before;
}

// ---- copies ------------------------------------------------------------------

namespace {

/// Writes references to what is inside the copied tree as local indices.
class CopyWriter final : public WriteContext {
public:
    // Position of each original entity in the list made by Mirror. An entity at position 3 is
    // written as {"$local": 3}; one outside the tree is left to the base class.
    std::map<const Entity*, size_t>* index = nullptr;
    Json WriteRef(const Entity* e) override {
        if (!e) return nullptr;
        if (auto it = index->find(e); it != index->end()) return Json{{"$local", it->second}};
        return WriteContext::WriteRef(e);
    }
};

class CopyReader final : public ReadContext {
public:
    // The copies, in the same order as the originals, so {"$local": 3} resolves to the copy of
    // original number 3.
    std::vector<Entity*>* copies = nullptr;
    Entity* Resolve(const Json& value, bool& ok) override {
        ok = true;
        if (value.is_object() && value.contains("$local")) return (*copies)[value["$local"].get<size_t>()];
        return ReadContext::Resolve(value, ok);
    }
};

// Builds the bare tree and pairs it up: from[i] and to[i] must always be an original and its own
// copy, because the local indices rely on it. Both lists are therefore pushed together. Component
// fields are not copied here.
void Mirror(const SceneObject& src, SceneObject& dst, std::vector<const Entity*>& from, std::vector<Entity*>& to) {
    dst.SetTag(src.Tag());
    dst.SetLayer(src.Layer());
    from.push_back(&src);
    to.push_back(&dst);
    for (auto& c : src.Components()) {
        Component* made = c.get() == &src.GetTransform() ? &dst.GetTransform() : &dst.AddComponent(c->Type());
        from.push_back(c.get());
        to.push_back(made);
    }
    for (Transform* child : src.GetTransform().Children()) {
        const SceneObject& sc = child->GetObject();
        SceneObject& dc = SceneObject::Create(sc.Name(), &dst.GetTransform());
        if (!sc.ActiveSelf()) dc.SetActive(false);
        Mirror(sc, dc, from, to);
    }
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    ContentLibrary& lib = ContentLibrary::Get();
    // Built inert under the template holder, then moved into place.
    SceneObject& copy = SceneObject::Create(original.Name() + "(Clone)", &lib.TemplateHolder()->GetTransform());
    if (!original.ActiveSelf()) copy.SetActive(false);
    std::vector<const Entity*> from;
    std::vector<Entity*> to;
    Mirror(original, copy, from, to);

    // Complete before any field is written, so a reference to an entity later in the tree is also
    // recognised as local.
    std::map<const Entity*, size_t> index;
    for (size_t i = 0; i < from.size(); ++i) index.emplace(from[i], i);
    CopyWriter writer;
    writer.index = &index;
    CopyReader reader;
    reader.copies = &to;
    reader.strict = false;
    for (size_t i = 0; i < from.size(); ++i) {
        auto* src = dynamic_cast<const Component*>(from[i]);
        // The lists hold scene objects as well; their tag, layer and active state were already
        // copied, so only components go through JSON.
        if (!src) continue;
        auto* dst = static_cast<Component*>(to[i]);
        const void* s = static_cast<const void*>(static_cast<const Entity*>(src));
        Json fields = WriteFields(src->Type(), s, writer);
        ReadFields(dst->Type(), static_cast<void*>(static_cast<Entity*>(dst)), fields, reader);
    }
    for (auto& e : reader.Errors()) Log::Error("Copy of {}: {}", original.Name(), e);
    Transform& t = copy.GetTransform();
    t.Touch();
    t.SetParent(parent, false);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    // The pose is set while the copy is still inert, so that created and
    // enabled already see it.
    ContentLibrary& lib = ContentLibrary::Get();
    // Naming the holder as the parent keeps the finished copy inert until the last SetParent
    // below.
    SceneObject& copy = Instantiate(original, &lib.TemplateHolder()->GetTransform());
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    copy.GetTransform().SetParent(parent, true);
    return copy;
}

Json ToJson(const TypeInfo& type, const void* object) {
    WriteContext w;
    return WriteFields(type, object, w);
}

// Anything but a JSON object is refused before the target is touched. On failure error receives
// only the first message, and on success it is left as it was.
bool OverwriteFromJson(const TypeInfo& type, void* object, const Json& json, std::string* error) {
    ReadContext ctx;
    ctx.strict = false;
    ctx.object = type.fullName;
    bool ok = json.is_object() ? ReadFields(type, object, json, ctx) : ctx.Fail("expected an object");
    if (!ok && error && !ctx.Errors().empty()) *error = ctx.Errors().front();
    return ok;
}

}  // namespace Engine

/*
 * Runs, reads and writes the calls that scene data binds to an event. Reading settles which object
 * really has the named method and stores that one as the target, so invoking only has to look the
 * name up there. SetActive on a scene object is the exception in both: it is matched by name, not
 * through a type description.
 */
#include "engine/scheduling/event.h"

#include "engine/core/log.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine::Detail {

void InvokePersistent(const PersistentCall& call, const Json* eventArgument) {
    Entity* target = call.target.Get();
    if (!target) return;  // its target is gone
    // The fixed argument wins: with 3 bound and 7 raised, the method gets 3. With neither, it gets
    // a null value.
    const Json& arg = !call.argument.is_null() ? call.argument : (eventArgument ? *eventArgument : call.argument);
    const MethodInfo* m = nullptr;
    if (auto* c = dynamic_cast<Component*>(target)) {
        m = c->Type().FindMethod(call.method);
    } else if (auto* a = dynamic_cast<Asset*>(target)) {
        m = a->Type().FindMethod(call.method);
    } else if (auto* o = dynamic_cast<SceneObject*>(target)) {
        // Anything but a boolean counts as true, so an event without arguments switches the object
        // on.
        if (call.method == "SetActive") {
            o->SetActive(arg.is_boolean() ? arg.get<bool>() : true);
            return;
        }
    }
    if (!m) {
        Log::Error("A bound call names the unknown method {}", call.method);
        return;
    }
    m->invoke(static_cast<void*>(target), arg);
}

// Calls are gathered aside and moved to out at the end, so a failed read leaves out as it was.
// Null is valid and empties it.
bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& out, ReadContext& ctx) {
    if (j.is_null()) return out.clear(), true;
    if (!j.is_array()) return ctx.Fail("expected a list of calls");
    std::vector<PersistentCall> calls;
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        // Names the entry in error messages; every way out of this pass of the loop must pop it
        // again.
        ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
        if (!c.is_object() || !c.contains("target") || !c.contains("method") || !c["method"].is_string()) {
            ctx.Fail("a call has a target and a method");
            ctx.fieldPath.pop_back();
            return false;
        }
        bool ok = true;
        Entity* target = ctx.Resolve(c["target"], ok);
        if (!ok) {
            ctx.fieldPath.pop_back();
            return false;
        }
        PersistentCall call;
        std::string method = c["method"].get<std::string>();
        // The method is looked for on the named component, or on the
        // object's components in order.
        Entity* bound = nullptr;
        if (auto* comp = dynamic_cast<Component*>(target); comp && comp->Type().FindMethod(method)) bound = comp;
        if (!bound)
            ReadContext::ForEachComponent(target, [&](Entity* e) {
                // The test of bound keeps the first match when several components have the method.
                if (!bound && static_cast<Component*>(e)->Type().FindMethod(method)) bound = e;
            });
        if (!bound)
            if (auto* a = dynamic_cast<Asset*>(target); a && a->Type().FindMethod(method)) bound = a;
        // Tried last, so a component or asset with its own SetActive method gets the call instead.
        if (!bound && method == "SetActive") bound = ReadContext::Adapt(target, &TypeOf<SceneObject>());
        if (!bound) {
            ctx.Fail("no method '" + method + "' on the call's target");
            ctx.fieldPath.pop_back();
            return false;
        }
        call.target = Ref<Entity>(bound);
        call.method = method;
        if (c.contains("argument")) call.argument = c["argument"];
        calls.push_back(std::move(call));
        ctx.fieldPath.pop_back();
    }
    out = std::move(calls);
    return true;
}

// Writes the object the call was bound to, which may be a component where the data first named its
// object. A null argument is left out, as reading treats a missing one the same.
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& c : calls) {
        Json o{{"target", ctx.WriteRef(c.target.Get())}, {"method", c.method}};
        if (!c.argument.is_null()) o["argument"] = c.argument;
        a.push_back(std::move(o));
    }
    return a;
}

}  // namespace Engine::Detail

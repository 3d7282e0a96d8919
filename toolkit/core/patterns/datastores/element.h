#pragma once
// Element: one entry of a catalogue (a skin, an item): a configuration asset
// with a stable identifier and a display name. ElementSaveable<T> keeps its
// run-time state as a record T, written as JSON text into its store's save
// file under its identifier.
//
// An element waits to be initialized by its store; code that needs it
// ready asks AfterInitialization, which runs at once on a ready element.

#include <string>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/asset.h"
#include "engine/scheduling/event.h"

namespace BriskTools::Core::DesignPatterns::Datastores {

class StoreSave;

class Element : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Element>& type);

    /// A new identifier in the 36-character hyphenated form, from the run's random numbers.
    static std::string NewGuid();

    const std::string& Guid() const { return guid; }
    /// The display name ("Unnamed" by default); Asset::Name is the asset's own.
    const std::string& GetName() const { return _name; }
    bool IsInitialized() const { return initialized; }

    /// Marks it ready and runs the waiting calls once.
    virtual void Initialize();

    /// Runs at once when ready, else once at initialization.
    template <class C>
    void AfterInitialization(C* owner, void (C::*method)()) {
        if (initialized) {
            (owner->*method)();
            return;
        }
        OnInitialize.Add(owner, method);
    }
    template <class F>
    void AfterInitialization(const Engine::Entity* owner, F&& function) {
        if (initialized) {
            function();
            return;
        }
        OnInitialize.Add(owner, std::forward<F>(function));
    }

    void Check(const CheckReport& report) const override;

    std::string guid;
    std::string _name = "Unnamed";

protected:
    bool initialized = false;
    Engine::Event<> OnInitialize;
};

template <class T = void>
class ElementSaveable;

/// The common base of saveable elements.
template <>
class ElementSaveable<void> : public Element {
public:
    /// The base of an element's save record.
    struct ElementSave {
        static void Describe(Engine::TypeBuilder<ElementSave>& type);
        virtual ~ElementSave() = default;
    };

    static void Describe(Engine::TypeBuilder<ElementSaveable<>>& type);

    void SetStoreSave(StoreSave* save) { storeSave = save; }
    StoreSave* GetStoreSave() const { return storeSave.Get(); }
    virtual void Save() {}

protected:
    /// The saved text of this element; "" with no store save.
    std::string SavedText() const;
    /// Writes this element's text into the store save; false (logged) with none.
    bool WriteText(const std::string& text) const;

    Engine::Ref<StoreSave> storeSave;
};

/// T is the element's save record, deriving from ElementSaveable<>::ElementSave.
template <class T>
class ElementSaveable : public ElementSaveable<> {
public:
    static_assert(std::is_base_of_v<ElementSave, T>, "a save record derives from ElementSaveable<>::ElementSave");

    static void Describe(Engine::TypeBuilder<ElementSaveable>& type) {
        type.Name("BriskTools.Core.DesignPatterns.Datastores.ElementSaveable`1").template Base<ElementSaveable<>>();
    }

    /// Reads the saved state (none for an element never saved, or whose
    /// text does not read: that is logged), then marks it ready.
    void Initialize() override {
        std::string text = SavedText();
        if (text.empty()) {
            FromElementSave(nullptr);
        } else {
            T record;
            Engine::Json json = Engine::Json::parse(text, nullptr, false);
            std::string error;
            if (json.is_discarded() || !json.is_object() || !Engine::OverwriteFromJson(record, json, &error)) {
                Engine::Log::Error("Element {} ({}): its saved state does not read, so it starts afresh", _name, guid);
                FromElementSave(nullptr);
            } else {
                FromElementSave(&record);
            }
        }
        Element::Initialize();
    }
    /// Puts the record's JSON text into the store save; the store's Save writes the file.
    void Save() override { WriteText(Engine::ToJson(ToElementSave()).dump()); }

protected:
    /// The saved state, or null when there is none.
    virtual void FromElementSave(const T* record) = 0;
    virtual T ToElementSave() const = 0;
};

}  // namespace BriskTools::Core::DesignPatterns::Datastores

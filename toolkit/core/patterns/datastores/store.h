#pragma once
// Store<T>: a catalogue asset listing element assets. StoreSaveable<T>
// keeps its elements' state in one save file, named by saveName:
// Initialize() reads the file and then initializes every element; Save()
// asks every element for its state and writes the file.
//
// Store<> is the common base, for code that holds any store.

#include <set>
#include <string>
#include <vector>

#include "toolkit/core/patterns/datastores/element.h"
#include "toolkit/core/patterns/datastores/store_save.h"

namespace BriskTools::Core::DesignPatterns::Datastores {

template <class T = void>
class Store;

template <>
class Store<void> : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Store<>>& type);
    virtual void Initialize() {}
};

template <class T>
class Store : public Store<> {
public:
    static_assert(std::is_base_of_v<Element, T>, "a store lists elements");

    static void Describe(Engine::TypeBuilder<Store>& type) {
        type.Name("BriskTools.Core.DesignPatterns.Datastores.Store`1").template Base<Store<>>();
        type.Field("elements", &Store::elements);
    }

    const std::vector<Engine::Ref<T>>& Elements() const { return elements; }
    void AddElement(T* element) { elements.push_back(element); }

    T* GetElementByGuid(const std::string& guid) const {
        for (const auto& e : elements)
            if (T* t = e.Get(); t && t->Guid() == guid) return t;
        return nullptr;
    }
    T* GetElementByName(const std::string& name) const {
        for (const auto& e : elements)
            if (T* t = e.Get(); t && t->GetName() == name) return t;
        return nullptr;
    }

    /// Initializes every element in list order.
    void Initialize() override {
        for (const auto& e : elements)
            if (T* t = e.Get()) t->Initialize();
    }

    /// An element missing from the list, or two with one identifier, whose
    /// saved states would overwrite each other.
    void Check(const CheckReport& report) const override {
        std::set<std::string> seen;
        for (size_t i = 0; i < elements.size(); ++i) {
            const T* t = elements[i].Get();
            if (!t) {
                report("elements", "entry " + std::to_string(i) + " names no element");
            } else if (!t->Guid().empty() && !seen.insert(t->Guid()).second) {
                report("elements", "two elements have the guid " + t->Guid());
            }
        }
    }

protected:
    std::vector<Engine::Ref<T>> elements;
};

template <class T>
class StoreSaveable : public Store<T> {
public:
    static_assert(std::is_base_of_v<ElementSaveable<>, T>, "a saveable store lists saveable elements");

    static void Describe(Engine::TypeBuilder<StoreSaveable>& type) {
        type.Name("BriskTools.Core.DesignPatterns.Datastores.StoreSaveable`1").template Base<Store<T>>();
        type.Field("saveName", &StoreSaveable::saveName);
    }

    void Initialize() override {
        if (saveName.empty()) {
            saveName = Element::NewGuid();
            Engine::Log::Warning("Store {} has no saveName; it saves as {} in this run only", this->Name(), saveName);
        }
        storeSave = StoreSave::Shared(saveName);
        for (const auto& e : this->elements)
            if (T* t = e.Get()) t->SetStoreSave(storeSave.Get());
        Store<T>::Initialize();
    }
    /// Every element's state in list order, then the file.
    virtual void Save() {
        for (const auto& e : this->elements)
            if (T* t = e.Get()) t->Save();
        if (StoreSave* save = storeSave.Get())
            save->Save();
        else
            Engine::Log::Error("Store {} was saved before it was initialized", this->Name());
    }

    StoreSave* GetStoreSave() const { return storeSave.Get(); }

    void Check(const Engine::Asset::CheckReport& report) const override {
        Store<T>::Check(report);
        if (saveName.empty()) report("saveName", "is empty: the store would save under a new name every run");
    }

    std::string saveName;

protected:
    Engine::Ref<StoreSave> storeSave;
};

}  // namespace BriskTools::Core::DesignPatterns::Datastores

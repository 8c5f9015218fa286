// The base of everything a scene holds, and the weak handles through which everything else refers to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// A scene object or a component. Each has a process-wide instance id that is never reused, so that it
/// can serve as a cache key, and a slot in the object table through which `Ref` finds it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return _instanceId; }
    uint32_t Slot() const { return _slot; }
    uint32_t Generation() const { return _generation; }

private:
    uint64_t _instanceId;
    uint32_t _slot;
    uint32_t _generation;
};

/// The slots of all live objects. A slot's generation grows each time it is reused, so a stale handle
/// never finds the slot's next owner.
namespace ObjectTable {
Object* Find(uint32_t slot, uint32_t generation);
size_t LiveCount();
}  // namespace ObjectTable

/// A weak handle to an object: it reads as empty once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            const Object* object = target;
            _slot = object->Slot();
            _generation = object->Generation();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(ObjectTable::Find(_slot, _generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Whether this handle was ever set, even if its target is gone.
    bool WasSet() const { return _generation != 0; }
    void Reset() { _slot = _generation = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

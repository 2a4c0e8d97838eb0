#pragma once
// Every scene object and component is an Object with a handle: an index into one table and a
// generation. A Ref<T> holds the handle, not a pointer, so a reference to something destroyed reads
// as none instead of dangling.
#include <cassert>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 means none
  uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  /// The live object with this handle, or null once it has been destroyed.
  static Object* Resolve(ObjectId id);
  /// Number of live objects (for leak checks in tests).
  static size_t LiveCount();

 private:
  ObjectId id_;
};

/// A weak, checked reference to an Object of type T. Default and null references are none.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The object, or null when it is none or destroyed.
  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref: the object is none or destroyed; test the reference before using it");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  ObjectId id_;
};

}  // namespace engine

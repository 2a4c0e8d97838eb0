#pragma once
// Forward declarations of the core module, so that headers can name its types cheaply.

namespace engine {
class Object;
template <class T>
class Ref;
class GameObject;
class Component;
class Transform;
class Behaviour;
class Scene;
class World;
class Coroutine;
class AsyncRequest;
class ObjectTemplate;
}  // namespace engine

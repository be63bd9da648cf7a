// The bases of the managers: components of which the game has one.
#pragma once

#include <string>

#include "module/module.h"
#include "platform/core/service.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Core {

// Registers itself when it is created; a second one removes itself.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return Registered(); }
  static bool Exist() { return static_cast<bool>(Registered()); }

 protected:
  void OnCreate() override {
    if (Exist()) {
      Remove();
    } else {
      Registered() = static_cast<T*>(this);
    }
  }

  void OnDestroy() override {
    if (Registered() == static_cast<T*>(this)) Registered() = nullptr;
  }

  static Ref<T>& Registered() { return Service<Ref<T>>(); }
};

// Made on first use, on an object named after the class, and kept across scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  static T& Instance() {
    if (!Singleton<T>::Exist())
      Singleton<T>::Registered() = Object::Create(std::string(TypeName<T>()))->template Add<T>();
    return *Singleton<T>::Registered();
  }

 protected:
  void OnCreate() override {
    Singleton<T>::OnCreate();
    this->KeepAcrossScenes();
  }
};

}  // namespace Tarvo::Module::Core

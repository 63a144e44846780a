/*
 * Lists lights while they are enabled and finds the first one belonging to a scene; new entries go
 * to the end, so disabling and re-enabling a light puts it behind the others.
 */
#include "engine/render/Light.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/EnabledList.h"

namespace qx {

QX_REGISTER_COMPONENT(Light) {
  type.Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("ambientColor", &Light::ambientColor);
}

Light* Light::main() { return Scene::Current() ? FirstIn(*Scene::Current()) : nullptr; }

Light* Light::FirstIn(const Scene& scene) {
  for (Light* light : EnabledList<Light>::Items()) {
    if (&light->object().scene() == &scene) return light;
  }
  return nullptr;
}

Light::~Light() { EnabledList<Light>::Remove(this); }
void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

}  // namespace qx

/*
 * Describes the mesh renderer's fields for loading and keeps it in EnabledList while enabled,
 * which is where DrawList::Build finds it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/EnabledList.h"
#include "engine/render/RendererFields.h"

namespace qx {

QX_REGISTER_COMPONENT(MeshRenderer) { DescribeRendererFields(type).Field("mesh", &MeshRenderer::mesh); }

MeshRenderer::~MeshRenderer() { EnabledList<MeshRenderer>::Remove(this); }
void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

}  // namespace qx

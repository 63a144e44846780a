/*
 * Registers the text component's serialized fields after the ones all renderers share, and keeps
 * enabled texts in a list.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/EnabledList.h"
#include "engine/render/RendererFields.h"

namespace qx {

QX_REGISTER_COMPONENT(TextMesh) {
  DescribeRendererFields(type)
      .Field("text", &TextMesh::text)
      .Field("color", &TextMesh::color)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("anchor", &TextMesh::anchor);
}

// Removes the object here too, so the list keeps no pointer to a destroyed text.
TextMesh::~TextMesh() { EnabledList<TextMesh>::Remove(this); }
void TextMesh::OnEnable() { EnabledList<TextMesh>::Add(this); }
void TextMesh::OnDisable() { EnabledList<TextMesh>::Remove(this); }

}  // namespace qx

/*
 * Awake takes the content from the scroll view and turns its layout group into a table of resting
 * positions. Enabling, SetCenterChild and the end of a drag each pick an entry of that table,
 * start a tween of the content towards it and report the index. LateUpdate does not use the table:
 * each frame it reads where the children stand and scales them, so the magnification follows drags
 * and glides alike. Because the table is filled in Awake alone, a child added later gets no entry.
 */
#include "game/shop/CenterOnChild.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LineLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/PlayerData.h"
#include "game/shop/CannonShop.h"
#include "game/shop/ShopHost.h"

namespace qx {

QX_REGISTER_COMPONENT(CenterOnChild) {
  type.Field("Dir", &CenterOnChild::Dir).Field("MoveTime", &CenterOnChild::MoveTime).Field("MaxScale",
                                                                                           &CenterOnChild::MaxScale);
}

namespace {

// Picks the component of a size or position vector: 0 reads x for a row, 1 reads y for a column.
constexpr int Axis(ScrollDirection dir) { return dir == ScrollDirection::Horizontal ? 0 : 1; }

}  // namespace

void CenterOnChild::Awake() {
  centerIndex_ = 0;
  ScrollRect* scroll = object().GetComponent<ScrollRect>();
  // Without a scroll view the table stays empty, and SetCenterChild and OnEndDrag then return
  // before they glide or notify.
  if (!scroll) return;
  scrollRect_ = Ref<ScrollRect>(scroll);
  content_ = scroll->content;
  // The glide keeps the content in place; bounds or inertia of the view would fight it.
  scroll->movementType = MovementType::Unrestricted;
  MeasurePositions();
}

void CenterOnChild::MeasurePositions() {
  RectTransform* contentRect = content_.Get();
  ScrollRect* scroll = scrollRect_.Get();
  if (!contentRect || !scroll) return;
  const int axis = Axis(Dir);
  const float view = RectTransform::Of(object()).size()[axis];
  std::vector<float> sizes;
  for (Transform* child : contentRect->transform().children()) {
    sizes.push_back(RectTransform::Of(child->object()).sizeDelta()[axis]);
  }
  Object& holder = contentRect->object();
  // A grid brings its own cell size, so the children's sizes serve only as a count there. A line
  // group is used only if it runs along Dir; otherwise the table stays empty.
  if (auto* grid = holder.GetComponent<GridLayoutGroup>()) {
    childPositions_ = GridCentringPositions(Dir, view, grid->cellSize[axis], grid->spacing[axis],
                                            static_cast<int>(sizes.size()));
  } else if (auto* row = holder.GetComponent<HorizontalLayoutGroup>(); row && Dir == ScrollDirection::Horizontal) {
    childPositions_ = RowCentringPositions(view, sizes, row->spacing);
  } else if (auto* column = holder.GetComponent<VerticalLayoutGroup>(); column && Dir == ScrollDirection::Vertical) {
    childPositions_ = ColumnCentringPositions(view, sizes, column->spacing);
  }
}

void CenterOnChild::OnEnable() {
  ShopHost* host = GameShopHost();
  // Whatever index the lookup gives, SetCenterChild brings it into the table's range.
  SetCenterChild(CannonShop::ItemIndexOf(host ? host->player().CurrentAvatarId : std::string()));
}

void CenterOnChild::SetCenterChild(int index) {
  if (childPositions_.empty()) return;
  // With five positions, 9 becomes 4 and -1 becomes 0. The empty check has to come first: clamp
  // would otherwise get an upper bound of -1, below its lower one.
  centerIndex_ = std::clamp(index, 0, static_cast<int>(childPositions_.size()) - 1);
  targetPosition_ = childPositions_[static_cast<size_t>(centerIndex_)];
  GlideTo(targetPosition_);
  // Listeners are told as the glide is started, so the content may not have arrived yet.
  ActionOnEndDrag.Invoke(centerIndex_);
}

void CenterOnChild::GlideTo(float position) {
  RectTransform* contentRect = content_.Get();
  if (!contentRect) return;
  Transform& moved = contentRect->transform();
  Tween glide = Dir == ScrollDirection::Horizontal ? Tween::LocalMoveX(moved, position, MoveTime)
                                                   : Tween::LocalMoveY(moved, position, MoveTime);
  glide.SetEase(Ease::InSine);
}

float CenterOnChild::ContentPosition() const {
  const RectTransform* contentRect = content_.Get();
  return contentRect ? contentRect->transform().localPosition()[Axis(Dir)] : 0.0f;
}

void CenterOnChild::OnBeginDrag(PointerEventData&) {
  // While this is -1, CurCenterChildItem returns null; choosing a position sets it again.
  centerIndex_ = -1;
  ActionOnBeginDrag.Invoke();
}

void CenterOnChild::OnEndDrag(PointerEventData&) {
  if (childPositions_.empty()) return;
  // Speed left over from the drag would go on moving the content against the tween.
  if (ScrollRect* scroll = scrollRect_.Get()) scroll->StopMovement();
  const NearestPosition nearest = FindNearestPosition(childPositions_, ContentPosition());
  centerIndex_ = nearest.index;
  targetPosition_ = nearest.position;
  GlideTo(targetPosition_);
  ActionOnEndDrag.Invoke(centerIndex_);
}

Object* CenterOnChild::CurCenterChildItem() const {
  const RectTransform* contentRect = content_.Get();
  if (!contentRect) return nullptr;
  const auto& children = contentRect->transform().children();
  // Checked against the children present now, not against the table, as the two can differ in
  // length.
  if (centerIndex_ < 0 || centerIndex_ >= static_cast<int>(children.size())) return nullptr;
  return &children[static_cast<size_t>(centerIndex_)]->object();
}

RectTransform* CenterOnChild::content() const { return content_.Get(); }

void CenterOnChild::LateUpdate() {
  RectTransform* contentRect = content_.Get();
  ScrollRect* scroll = scrollRect_.Get();
  if (!contentRect || !scroll) return;
  const int axis = Axis(Dir);
  const float view = scroll->viewRect().size()[axis];
  const float own = transform().localPosition()[axis];
  const float contentAt = ContentPosition();
  for (Transform* child : contentRect->transform().children()) {
    // For a row with own at 0, a view of 600, content at -150 and a child at 450, the offset is
    // 450 - 150 - 300 = 0, which gives MaxScale. A child of size 200 at 550 is 100 off, half a
    // child away, so a MaxScale of 3 gives it 2.
    const float offset = child->localPosition()[axis] + contentAt - view / 2 - own;
    const float size = RectTransform::Of(child->object()).sizeDelta()[axis];
    const float scale = MagnifiedScale(CentreDistance(offset, size), MaxScale);
    // Overwritten for each child, so after the loop it holds the last child's scale.
    currentScale_ = glm::vec3(scale);
    child->SetLocalScale(currentScale_);
  }
}

}  // namespace qx

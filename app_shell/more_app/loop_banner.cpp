/*
 * Runs an endless carousel by recycling a few banner widgets. Init builds them, then OnFrame moves
 * the outer ones round as the content travels, glides to the chosen page while nothing is dragged,
 * and reports page changes through onChangePage. The content's position is the shared state that
 * all of these read. It is not wrapped, so it can run on past the last page or before the first.
 */
#include "app_shell/more_app/loop_banner.h"

#include <cmath>
#include <utility>

#include "platform/core/time.h"

namespace MoreApp {
namespace {

constexpr float kGlideRate = 10;  // shares of the remaining way, a second

}  // namespace

void LoopBanner::Describe(Fields& fields) {
  fields("targetScroll", targetScroll);
  fields("scrollEvent", scrollEvent);
  fields("bannerPrefab", bannerPrefab);
}

void LoopBanner::Init(const std::vector<Server::Banner>& bannerDatas) {
  const std::vector<Server::Banner> banners = FilterThisApp(bannerDatas);
  _contentCount = static_cast<int>(banners.size());
  _content = targetScroll->Content();
  bannerPrefab->SetActive(false);

  // Two are too few to have a neighbour on each side, so they stand twice.
  const int count = _contentCount == 2 ? 4 : _contentCount;
  // Banners A and B give the strip A B A B. With no banners the loop does not run, so the modulo
  // never divides by zero.
  for (int i = 0; i < count; ++i) {
    bannerList.push_back(CreateBanner(banners[i % _contentCount]));
    bannerList.back()->SetAnchoredPosition({_bannerDistance * static_cast<float>(i), 0});
  }
  targetScroll->SetHorizontal(count > 1);
  // Gives page 0 a neighbour on its left: three banners at 0, 782 and 1564 end up at -782, 0 and
  // 782.
  if (count > 1) LastBannerMoveToFirst();

  scrollEvent->onBeginDrag = Then(&LoopBanner::OnBeginDrag);
  scrollEvent->onEndDrag = Then(&LoopBanner::OnEndDrag);
}

Ref<Widget> LoopBanner::CreateBanner(const Server::Banner& banner) {
  const Ref<Object> card =
      CreateCard(bannerPrefab, banner.img_url, banner.img_text, Then(&LoopBanner::OnClickBanner, banner.package_name));
  card->SetName(banner.package_name);
  return Widget::Of(card);
}

void LoopBanner::Clear() {
  for (const Ref<Widget>& banner : std::exchange(bannerList, {})) banner->Destroy();
  // Target page, shift sum and position return to zero together, because they are measured against
  // each other. The content is unset if Init has never run.
  _autoMoveToPage = 0;
  _prevShiftDistance = 0;
  if (_content) _content->SetAnchoredPosition({});
}

void LoopBanner::LastBannerMoveToFirst() {
  bannerList.back()->SetAnchoredX(bannerList.front()->AnchoredPosition().x - _bannerDistance);
  bannerList.back()->SetSiblingIndex(1);  // after the template
  // The list turns with the widgets, so front and back remain the leftmost and rightmost banner.
  std::rotate(bannerList.begin(), bannerList.end() - 1, bannerList.end());
}

void LoopBanner::FirstBannerMoveToLast() {
  bannerList.front()->SetAnchoredX(bannerList.back()->AnchoredPosition().x + _bannerDistance);
  bannerList.front()->SetSiblingIndex(static_cast<int>(bannerList.size()) - 1);
  std::rotate(bannerList.begin(), bannerList.begin() + 1, bannerList.end());
}

void LoopBanner::OnFrame() {
  // This also keeps GetPageIndex from dividing by a count of zero.
  if (bannerList.size() < 2) return;
  KeepBannersInView();
  if (!_isDraging) Glide();
  if (const int page = GetPageIndex(); page != currentPage) {
    currentPage = page;
    onChangePage(page);
  }
}

void LoopBanner::KeepBannersInView() {
  // The sum cancels the shifts already made. With the content at -400 and a sum of 0, the offset
  // passes -391, the first banner goes to the right end and the sum becomes 782, which brings the
  // offset back to 382.
  const float offset = _content->AnchoredPosition().x + _prevShiftDistance;
  if (offset >= _shiftTriggerPositionX) {
    LastBannerMoveToFirst();
    _prevShiftDistance -= _bannerDistance;
  } else if (offset <= -_shiftTriggerPositionX) {
    FirstBannerMoveToLast();
    _prevShiftDistance += _bannerDistance;
  }
}

void LoopBanner::Glide() {
  const Vec2 at = _content->AnchoredPosition();
  const Vec2 target(-_bannerDistance * static_cast<float>(_autoMoveToPage), 0);
  // Each step covers only a share of the remaining way, so the last few pixels are closed with a
  // jump. The clamp stops a frame longer than a tenth of a second from overshooting.
  const bool isThere = Distance(at, target) < MARGIN_OF_ERROR;
  _content->SetAnchoredPosition(isThere ? target : Lerp(at, target, Clamp01(Time::Delta() * kGlideRate)));
}

int LoopBanner::GetNakedPageIndex() const {
  return _content ? static_cast<int>(std::lround(-_content->AnchoredPosition().x / _bannerDistance)) : 0;
}

int LoopBanner::GetPageIndex() {
  nakedPage = GetNakedPageIndex();
  // The remainder keeps its sign in C++, so the count is added: with three pages, -1 gives -1,
  // then 2.
  return (nakedPage % _contentCount + _contentCount) % _contentCount;
}

void LoopBanner::OnEndDrag() {
  _isDraging = false;
  _autoMoveToPage = GetNakedPageIndex();
}

}  // namespace MoreApp

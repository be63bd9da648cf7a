// A strip of banners without an end: those that leave one side are moved to the other. Let go, it glides to the
// nearest.
#pragma once

#include "app_shell/more_app/scroll_event.h"

namespace MoreApp {

class LoopBanner : public Component {
 public:
  // Canvas pixels.
  static constexpr float BANNER_WIDTH = 744;
  static constexpr float BANNER_SPACE = 38;
  static constexpr float MARGIN_OF_ERROR = 4;

  Ref<ScrollView> targetScroll;
  Ref<ScrollEvent> scrollEvent;
  Ref<Object> bannerPrefab;
  std::vector<Ref<Widget>> bannerList;  // from left to right
  Callback<int> onChangePage;
  int currentPage = 0;
  int nakedPage = 0;  // before it is wrapped

  void Init(const std::vector<Server::Banner>& bannerDatas);
  void Clear();
  int PageCount() const { return _contentCount; }
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  static constexpr float _bannerDistance = BANNER_WIDTH + BANNER_SPACE;
  static constexpr float _shiftTriggerPositionX = _bannerDistance / 2;

  static std::vector<Server::Banner> FilterThisApp(const std::vector<Server::Banner>& banners) {
    return OtherApps(banners);
  }
  Ref<Widget> CreateBanner(const Server::Banner& banner);
  void LastBannerMoveToFirst();
  void FirstBannerMoveToLast();
  void KeepBannersInView();
  void Glide();
  int GetNakedPageIndex() const;
  int GetPageIndex();
  void OnBeginDrag() { _isDraging = true; }
  void OnEndDrag();
  void OnClickBanner(const std::string& packageName) { PresentApp("moreapp_banner", Place::Banner, packageName); }

  Ref<Widget> _content;
  float _prevShiftDistance = 0;  // the sum of the moves from one end to the other
  bool _isDraging = false;
  int _contentCount = 0;
  int _autoMoveToPage = 0;
};

}  // namespace MoreApp

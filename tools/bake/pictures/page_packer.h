#pragma once

#include <vector>

namespace bake::pictures {

// Lays rectangles out on pages, in the order given, each as low as it fits. Pages are small, so that a scene loads
// little that it does not show; a large rectangle gets a page to itself.
class PagePacker {
 public:
  struct Place {
    int page = 0;
    int x = 0;
    int y = 0;
  };
  struct Page {
    // What is used of it.
    int width = 0;
    int height = 0;
  };

  static constexpr int kPageWidth = 1024;
  static constexpr int kPageHeight = 512;

  // Places and page sizes are always even, so that a page can be halved.
  Place Add(int width, int height);
  const std::vector<Page>& Pages() const { return _pages; }

 private:
  Place Open(int width, int height);

  std::vector<Page> _pages;
  // The page being filled, and the height reached in each of its columns.
  int _shared = -1;
  std::vector<int> _skyline;
};

}  // namespace bake::pictures

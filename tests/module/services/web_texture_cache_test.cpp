/*
 * Checks where the texture cache finds a picture: in memory, in a file of the data folder or on
 * the server. Each answer is noted as its source and the width of the texture, so 3 stands for the
 * test picture and 0 for a failure.
 */
#include "module/services/web_texture_cache.h"

#include "platform/store/data_folder.h"
#include "tests/support/service_test_base.h"

namespace tests {
namespace {

using Tarvo::Module::Services::WebTextureCache;
using testing::ElementsAre;

class WebTextureCacheTest : public ServiceTest {
 protected:
  void Ask(const std::string& url) {
    WebTextureCache::Instance().GetTexture(url, owner.Then([this](bool usedCache, const Texture& texture) {
      _answers.push_back(Format("{0} {1}", usedCache ? "cached" : "fetched", texture.Width()));
    }));
  }

  std::vector<std::string> Answers() {
    Settle();
    return std::exchange(_answers, {});
  }

  std::string Get(std::string_view path) {
    Ask(server.Url(path));
    return Answers().at(0);
  }

  const std::string picture = Texture(3, 2).EncodePng();

 private:
  std::vector<std::string> _answers;
};

TEST_F(WebTextureCacheTest, DownloadsOnceAndServesLaterRunsFromTheFile) {
  server.Answer("/icons/b.png", picture);
  Ask(server.Url("/icons/b.png?v=2"));
  // The second request is made while the first is still under way. Both are reported as fetched,
  // yet the server sees just one request in the whole test.
  Ask(server.Url("/icons/b.png?v=2"));
  EXPECT_THAT(Answers(), ElementsAre("fetched 3", "fetched 3"));
  EXPECT_EQ(DataFolder::Read("b.png?v=2"), picture);
  Restart();
  EXPECT_EQ(Get("/icons/b.png?v=2"), "cached 3");
  EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(WebTextureCacheTest, KeepsAPictureWithoutAFileNameForTheRunOnly) {
  server.Answer("/icon", picture);
  EXPECT_EQ(Get("/icon"), "fetched 3");
  // The address has no usable file name, so only memory holds the picture, and a restart loses it.
  EXPECT_EQ(Get("/icon"), "cached 3");
  Restart();
  EXPECT_EQ(Get("/icon"), "fetched 3");
}

TEST_F(WebTextureCacheTest, StoresNoFailureAndReplacesADamagedFile) {
  EXPECT_EQ(Get("/a.png"), "fetched 0");
  server.Answer("/a.png", "<html>");
  EXPECT_EQ(Get("/a.png"), "fetched 0");
  EXPECT_FALSE(DataFolder::Has("a.png"));

  // The first 20 bytes of a PNG cannot be decoded, so the file is treated as absent, fetched again
  // and overwritten.
  DataFolder::Write("a.png", picture.substr(0, 20));
  server.Answer("/a.png", picture);
  EXPECT_EQ(Get("/a.png"), "fetched 3");
  EXPECT_EQ(DataFolder::Read("a.png"), picture);

  // An empty address gets its callback too, with an empty texture that counts as cached.
  Ask("");
  EXPECT_THAT(Answers(), ElementsAre("cached 0"));
}

}  // namespace
}  // namespace tests

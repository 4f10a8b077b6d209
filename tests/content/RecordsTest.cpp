/*
 * Checks how picture records are read from the server, written to disk and turned into the
 * descriptor that the views use. A record has two JSON mappings, one for the net and one for the
 * disk, and their names differ. The descriptor draws the same set of facts from any of several
 * sources. A table compares these facts after a trip through JSON, since the disk is where
 * descriptors must survive.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/net/NetUtil.h"
#include "content/pictures/BasePictureItemViewData.h"

namespace tesselko {
namespace {

using testing::HasSubstr;
using Descriptor = BasePictureItemViewData;

TEST(RecordsTest, APictureChangesItsCategorysNameOnDisk) {
  // Names are matched without regard to case, and the unknown "extra" is skipped.
  const auto picture = NetUtil::FromJson<CategoryPictureItemData>(R"({"CODE":"a","CategoryID":5,"extra":1})");
  const std::string onDisk = Json::Write(picture, JsonMapping::Disk);
  // Absent members are left out, except for itemAttribute, which is written as null. The category
  // is called "category" on disk, so the file has to be read with the same mapping.
  EXPECT_EQ(onDisk,
            R"({"code":"a","freshType":0,"itemAttribute":null,"status":0,"category":5,"unitDay":0,"categoryList":[]})");
  EXPECT_EQ(Json::Read<CategoryPictureItemData>(onDisk, JsonMapping::Disk).CategoryId, 5);
}

TEST(RecordsTest, NullFitsOnlyWhatMayBeAbsent) {
  EXPECT_FALSE(NetUtil::FromJson<CategoryPictureItemData>(R"({"categoryList":null,"sort":null})")->CategoryList);
  // The id of a daily picture is not optional, so a null there is an error, not an empty text.
  EXPECT_THROW(NetUtil::FromJson<DailyItemListResponse>(R"({"data":[{"dailyImages":[{"id":null}]}]})"), JsonError);

  const auto banner =
      NetUtil::FromJson<HomeBannerDataResponse>(R"({"data":{"dailyBanner":null,"categoryList":[{"itemId":"x"}]}})");
  // The null banner is left out when written, whereas "msg" appears as null.
  EXPECT_EQ(Json::Write(banner, JsonMapping::Disk),
            R"({"code":0,"data":{"categoryList":[{"itemId":"x"}]},"msg":null})");
}

TEST(RecordsTest, ADescriptorDerivesItsFactsFromItsSource) {
  const CategoryPictureItemData picture{.Code = "id",
                                        .CategoryId = 9,
                                        .Sort = 4,
                                        .MainType = 2,
                                        .Url = "url",
                                        .CategoryList = std::vector<CategoryData>{{7, "A"}, {9, "B"}}};
  const PictureItemPtr original = Descriptor::From(picture);
  const PictureItemPtr recommended = original->Copy();
  // Changes the copy alone. The rows for both in the table below show that the original keeps its
  // source "B".
  recommended->IsRecommend = true;
  const PlayedPuzzleData played{
      .PuzzleId = "id", .PictureURL = "url", .PictureType = "theme", .CategoryId = 3, .PictureSource = "C"};

  // Id, URL, category, type, source, collection, sort and unlock method.
  const std::pair<PictureItemPtr, std::string> cases[] = {
      {std::make_shared<Descriptor>(), "||-1|||||0"},
      {original, "id|url|9|daily|B|B|4|"},
      {recommended, "id|url|9|daily|Complete_Page_Recommend|B|4|"},
      {Descriptor::From(CategoryPictureItemData{.CategoryId = 4, .CategoryList = picture.CategoryList}), "||4|||||"},
      {Descriptor::From(HomeDailyBannerItem{.CategoryId = 2, .ImgUrl = "url", .Code = "id"}),
       "id|url|2|normal|banner|||0"},
      {Descriptor::From(DailyItemData{.Code = "id", .MainType = 3, .Url = "url", .CategoryId = 2}),
       "id|url|2|daily|Daily|||0"},
      {Descriptor::From(played), "id|url|3|theme|My|C||0"},
      {Descriptor::From(UnlockedCategoryData{.CategoryId = 6, .PictureURL = "url"}), "|url|6|theme||||0"},
      {Descriptor::From(JourneyItemData{.Code = "id", .CategoryId = 0, .Sort = 8, .Url = "url"}),
       "id|url|-1|normal|Journey||8|0"},
  };
  for (const auto& [made, facts] : cases) {
    // Written and read back before the comparison, so a fact that is lost on the way to the disk
    // shows up here.
    const auto item = Json::Read<Descriptor>(Json::Write(made, JsonMapping::Disk), JsonMapping::Disk);
    EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}", item.PictureID(), item.PictureURL(), item.CategoryID(),
                          item.PictureType(), item.PictureSource(), item.PictureCollection(), item.PictureSort(),
                          item.UnlockMethod()),
              facts);
  }
  // A descriptor writes its category as "CategoryID", unlike the picture record, which calls it
  // "category" on disk.
  EXPECT_THAT(Json::Write(original, JsonMapping::Disk), HasSubstr(R"("PictureURL":"url","CategoryID":9,)"));
}

}  // namespace
}  // namespace tesselko

/*
 * Keeps the fetched picture lists by category in memory and mirrors each to a JSON file of its
 * own, with the category list in one more file. The constructor reads the files once, and from
 * then on memory gives the answers. A change queues a complete new file through JsonWriteQueue,
 * never a partial update. Deletions go through DeleteFile, which deals with the queue before it
 * touches the disk.
 */
#include "content/catalogue/CategoryPictureCache.h"

#include <set>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace tesselko {
namespace {

namespace fs = std::filesystem;

fs::path CategoryListFilePath() {
  return Paths::Get().data / "category_list_cache.json";
}

// Sorted by name. A missing folder has none; one that cannot be listed throws.
std::set<fs::path> PageFiles() {
  std::set<fs::path> files;
  if (!exists(Paths::Get().data)) return files;
  for (const fs::path& file : fs::directory_iterator(Paths::Get().data)) {
    const std::string name = file.filename();
    if (name.starts_with("category_") && name.ends_with("_cache.json")) files.insert(file);
  }
  // The category list's file name also passes the prefix and suffix test above. Left in, it would
  // be loaded as a page record.
  files.erase(CategoryListFilePath());
  return files;
}

// Throws when the file cannot be read or understood.
template <class Record>
std::optional<Record> ReadRecord(const fs::path& file) {
  const auto text = Files::Read(file);
  if (!text) throw std::runtime_error("The file cannot be read");
  return Json::Read<std::optional<Record>>(*text, JsonMapping::Disk);
}

// The closure owns the record, so the worker reads nothing that belongs to the cache.
template <class Record>
JsonWriteQueue::Serializer SerializerOf(Record snapshot) {
  return [snapshot = std::move(snapshot)] { return Json::Write(snapshot, JsonMapping::Disk); };
}

}  // namespace

CategoryPictureCache::CategoryPictureCache() {
  LoadFromDisk();
  TryLoadCategoryListFromDisk();
}

CategoryPictureCache& CategoryPictureCache::Instance() {
  return Global<CategoryPictureCache>();
}

// The pointer leads into a map node, so adding other categories leaves it valid. Clear and
// ClearCategory end its life.
const PictureItemList* CategoryPictureCache::TryGet(int categoryId) const {
  const auto entry = cache.find(categoryId);
  return entry == cache.end() ? nullptr : &entry->second.dataList;
}

void CategoryPictureCache::Set(int categoryId, PictureItemList data, int page, int pageSize, int totalCount,
                               bool recover) {
  if (data.empty()) return;
  // This has to be asked before the next line, because operator[] creates a missing entry.
  const bool startsOver = recover || !cache.contains(categoryId);
  CacheListData& entry = cache[categoryId];
  if (startsOver) {
    entry = {categoryId, totalCount, std::move(data)};
  } else if (entry.GetCurPage(pageSize) < page) {
    // With 40 pictures held and a page size of 20, GetCurPage gives (40 + 19) / 20 = 2. Page 3 is
    // therefore appended, while a second delivery of page 2 is dropped.
    entry.dataList.insert(entry.dataList.end(), data.begin(), data.end());
  }
  SaveCategoryToDisk(entry);
}

bool CategoryPictureCache::IsTotalData(int categoryId) const {
  const auto found = cache.find(categoryId);
  if (found == cache.end()) return false;
  const CacheListData& entry = found->second;
  // A total of 0 means no, so that an entry without a known total does not pass as complete.
  return entry.totalCount != 0 && !entry.dataList.empty() && std::ssize(entry.dataList) >= entry.totalCount;
}

// A category without an entry has 0 pages, which makes page 1 the next to ask for.
int CategoryPictureCache::GetCurPage(int categoryId, int pageSize) const {
  const auto entry = cache.find(categoryId);
  return entry == cache.end() ? 0 : entry->second.GetCurPage(pageSize);
}

void CategoryPictureCache::SetCategoryItemListResponse(std::optional<CategoryItemListResponse> response) {
  categoryItemListResponse = std::move(response);
  SaveCategoryListToDisk();
}

void CategoryPictureCache::SaveCategoryListToDisk() {
  // Setting an empty response queues nothing, so the previous list stays on disk.
  if (!categoryItemListResponse) return;
  writes.QueueJsonWrite(CategoryListFilePath(), SerializerOf(*categoryItemListResponse), "分类列表缓存");
}

void CategoryPictureCache::SaveCategoryToDisk(const CacheListData& entry) {
  // The screens go on changing the descriptors while the worker writes.
  CacheListData snapshot = entry;
  // Copying the entry still shares the items it points to, so each one is replaced by its own copy
  // before the snapshot leaves this thread.
  for (PictureItemPtr& item : snapshot.dataList) item = item->Copy();
  writes.QueueJsonWrite(GetCacheFilePath(entry.categoryId), SerializerOf(std::move(snapshot)),
                        fmt::format("分类 {} 图片列表缓存", entry.categoryId));
}

void CategoryPictureCache::Clear() {
  // A category whose first write is still waiting has no file yet, so PageFiles would miss it. Its
  // write is cancelled by id here, while the ids are still known.
  for (const auto& [categoryId, entry] : cache) writes.Cancel(GetCacheFilePath(categoryId));
  cache.clear();
  try {
    // The first deletion that throws ends the whole loop, but memory is already empty by then.
    for (const fs::path& file : PageFiles()) DeleteFile(file);
    DeleteFile(CategoryListFilePath());
  } catch (const fs::filesystem_error& error) {
    Log::Warning("[CategoryPictureCache] 删除磁盘缓存失败: {}", error.what());
  }
}

void CategoryPictureCache::ClearCategory(int categoryId) {
  if (cache.erase(categoryId) == 0) return;
  try {
    DeleteFile(GetCacheFilePath(categoryId));
  } catch (const fs::filesystem_error& error) {
    Log::Error("[CategoryPictureCache] 清除分类 {} 缓存失败: {}", categoryId, error.what());
  }
}

void CategoryPictureCache::DeleteFile(const fs::path& file) {
  writes.Cancel(file);
  // This is the std::filesystem function, found through its argument. A file that is not there is
  // no error; other failures throw.
  remove(file);
}

fs::path CategoryPictureCache::GetCacheFilePath(int categoryId) {
  return Paths::Get().data / fmt::format("category_{}_cache.json", categoryId);
}

void CategoryPictureCache::LoadFromDisk() {
  std::set<fs::path> files;
  try {
    files = PageFiles();
  } catch (const fs::filesystem_error& error) {
    Log::Error("[CategoryPictureCache] 加载磁盘缓存失败: {}", error.what());
    return;
  }
  if (files.empty()) {
    Log::Debug("[CategoryPictureCache] 本地缓存文件不存在，跳过加载");
    return;
  }
  for (const fs::path& file : files) {
    // The try is inside the loop so that one damaged file costs only its own category.
    try {
      auto entry = ReadRecord<CacheListData>(file);
      if (!entry) continue;
      // SaveCategoryToDisk calls Copy on every item, so a null must not get into the cache.
      std::erase(entry->dataList, nullptr);
      const int categoryId = entry->categoryId;
      // The key is the id inside the record, not the number in the file name. If two files carry
      // the same id, the later one in name order wins.
      cache[categoryId] = std::move(*entry);
    } catch (const std::exception& error) {
      Log::Warning("[CategoryPictureCache] 加载文件 {} 失败: {}", file.string(), error.what());
    }
  }
  Log::Debug("[CategoryPictureCache] 本地缓存加载成功，共 {} 个分类", cache.size());
}

bool CategoryPictureCache::TryLoadCategoryListFromDisk() {
  if (!Files::Exists(CategoryListFilePath())) return false;
  try {
    categoryItemListResponse = ReadRecord<CategoryItemListResponse>(CategoryListFilePath());
    return categoryItemListResponse.has_value();
  } catch (const std::exception& error) {
    Log::Error("[CategoryPictureCache] 加载分类列表缓存失败: {}", error.what());
    return false;
  }
}

}  // namespace tesselko

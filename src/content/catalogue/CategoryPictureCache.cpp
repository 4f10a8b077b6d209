#include "content/catalogue/CategoryPictureCache.h"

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

std::vector<fs::path> PageFiles() {
  std::vector<fs::path> files = Files::List(Paths::Get().data);
  std::erase_if(files, [](const fs::path& file) {
    const std::string name = file.filename();
    return !name.starts_with("category_") || !name.ends_with("_cache.json") || file == CategoryListFilePath();
  });
  return files;
}

// Throws when the file cannot be read or understood.
template <class Record>
std::optional<Record> ReadRecord(const fs::path& file) {
  const auto text = Files::Read(file);
  if (!text) throw std::runtime_error("The file cannot be read");
  return Json::Read<std::optional<Record>>(*text, JsonMapping::Disk);
}

template <class Record>
JsonWriteQueue::Serializer SerializerOf(Record snapshot) {
  return [snapshot = std::move(snapshot)] { return Json::Write(snapshot, JsonMapping::Disk); };
}

}  // namespace

CategoryPictureCache::CategoryPictureCache() {
  LoadFromDisk();
  LoadCategoryListFromDisk();
}

CategoryPictureCache& CategoryPictureCache::Instance() {
  return Global<CategoryPictureCache>();
}

const PictureItemList* CategoryPictureCache::TryGet(int categoryId) const {
  const auto entry = cache.find(categoryId);
  return entry == cache.end() ? nullptr : &entry->second.dataList;
}

void CategoryPictureCache::Set(int categoryId, PictureItemList data, int page, int pageSize, int totalCount,
                               bool recover) {
  if (data.empty()) return;
  const bool startsOver = recover || !cache.contains(categoryId);
  CacheListData& entry = cache[categoryId];
  if (startsOver) {
    entry = {categoryId, totalCount, std::move(data)};
  } else if (entry.GetCurPage(pageSize) < page) {
    entry.dataList.insert(entry.dataList.end(), data.begin(), data.end());
  }
  SaveCategoryToDisk(entry);
}

bool CategoryPictureCache::IsTotalData(int categoryId) const {
  const auto found = cache.find(categoryId);
  if (found == cache.end()) return false;
  const CacheListData& entry = found->second;
  return entry.totalCount != 0 && !entry.dataList.empty() && std::ssize(entry.dataList) >= entry.totalCount;
}

int CategoryPictureCache::GetCurPage(int categoryId, int pageSize) const {
  const auto entry = cache.find(categoryId);
  return entry == cache.end() ? 0 : entry->second.GetCurPage(pageSize);
}

void CategoryPictureCache::SetCategoryItemListResponse(std::optional<CategoryItemListResponse> response) {
  categoryItemListResponse = std::move(response);
  SaveCategoryListToDisk();
}

void CategoryPictureCache::SaveCategoryListToDisk() {
  if (!categoryItemListResponse) return;
  writes.QueueJsonWrite(CategoryListFilePath(), SerializerOf(*categoryItemListResponse), "分类列表缓存");
}

void CategoryPictureCache::SaveCategoryToDisk(const CacheListData& entry) {
  // The screens go on changing the descriptors while the worker writes.
  CacheListData snapshot = entry;
  for (PictureItemPtr& item : snapshot.dataList) item = item->Copy();
  writes.QueueJsonWrite(GetCacheFilePath(entry.categoryId), SerializerOf(std::move(snapshot)),
                        fmt::format("分类 {} 图片列表缓存", entry.categoryId));
}

void CategoryPictureCache::Clear() {
  for (const auto& [categoryId, entry] : cache) writes.Cancel(GetCacheFilePath(categoryId));
  cache.clear();
  std::vector<fs::path> files = PageFiles();
  files.push_back(CategoryListFilePath());
  for (const fs::path& file : files) {
    if (const auto error = DeleteFile(file)) {
      Log::Warning("[CategoryPictureCache] 删除磁盘缓存失败: {}", error.message());
      return;
    }
  }
}

void CategoryPictureCache::ClearCategory(int categoryId) {
  if (cache.erase(categoryId) == 0) return;
  if (const auto error = DeleteFile(GetCacheFilePath(categoryId))) {
    Log::Error("[CategoryPictureCache] 清除分类 {} 缓存失败: {}", categoryId, error.message());
  }
}

std::error_code CategoryPictureCache::DeleteFile(const fs::path& file) {
  writes.Cancel(file);
  std::error_code error;
  remove(file, error);
  return error;
}

fs::path CategoryPictureCache::GetCacheFilePath(int categoryId) {
  return Paths::Get().data / fmt::format("category_{}_cache.json", categoryId);
}

void CategoryPictureCache::LoadFromDisk() {
  const std::vector<fs::path> files = PageFiles();
  if (files.empty()) {
    Log::Debug("[CategoryPictureCache] 本地缓存文件不存在，跳过加载");
    return;
  }
  for (const fs::path& file : files) {
    try {
      auto entry = ReadRecord<CacheListData>(file);
      if (!entry) continue;
      std::erase(entry->dataList, nullptr);
      cache[entry->categoryId] = *entry;
    } catch (const std::exception& error) {
      Log::Warning("[CategoryPictureCache] 加载文件 {} 失败: {}", file.string(), error.what());
    }
  }
  Log::Debug("[CategoryPictureCache] 本地缓存加载成功，共 {} 个分类", cache.size());
}

void CategoryPictureCache::LoadCategoryListFromDisk() {
  if (!Files::Exists(CategoryListFilePath())) return;
  try {
    categoryItemListResponse = ReadRecord<CategoryItemListResponse>(CategoryListFilePath());
  } catch (const std::exception& error) {
    Log::Error("[CategoryPictureCache] 加载分类列表缓存失败: {}", error.what());
  }
}

}  // namespace tesselko

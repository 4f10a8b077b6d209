#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace tesselko {

// Base of the records that carry an overlay's arguments. They are plain structs, named after their overlay.
struct MenuOverlayOpenData {};

// One such record, or none. Copies share the record.
class AnyOpenData {
public:
  AnyOpenData() = default;
  AnyOpenData(std::nullptr_t) {}
  template <std::derived_from<MenuOverlayOpenData> T>
  AnyOpenData(std::shared_ptr<T> shared) : record(std::move(shared)), type(&typeid(T)) {}
  template <std::derived_from<MenuOverlayOpenData> T>
  AnyOpenData(T value) : AnyOpenData(std::make_shared<T>(std::move(value))) {}

  // Null when there is none, and a record of any other type counts as none.
  template <class T>
  std::shared_ptr<T> As() const {
    return record && *type == typeid(T) ? std::static_pointer_cast<T>(record) : nullptr;
  }

  explicit operator bool() const { return record != nullptr; }

private:
  std::shared_ptr<MenuOverlayOpenData> record;
  const std::type_info* type = nullptr;
};

}  // namespace tesselko

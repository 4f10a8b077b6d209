#pragma once

#include <optional>
#include <string>

#include "Tesselko.h"
#include "engine/core/Future.h"

namespace tesselko {

enum class ConsentStatus { Undetermined = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// Knows whether the player has to be asked before ads are requested, asks, and remembers the answer between launches.
class ConsentService {
public:
  using Error = std::optional<std::string>;

  virtual ~ConsentService() = default;

  virtual Future<Error> UpdateInformation(bool underAge) = 0;
  // Completes when the form has been dismissed, or when it turns out that none is needed.
  virtual Future<Error> LoadAndShowFormIfRequired() = 0;

  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus Status() const = 0;
};

}  // namespace tesselko

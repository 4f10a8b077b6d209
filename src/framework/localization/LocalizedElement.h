#pragma once

#include "framework/localization/LocalizationManager.h"

namespace tesselko {

// Base of the components that keep a graphic on their own node in the current language. One that finds no such
// graphic when it wakes tries once more on its first frame, and otherwise stays inert.
class LocalizedElement : public Component {
protected:
  // Finds the graphic, or warns and gives false.
  virtual bool Bind() = 0;
  virtual void Refresh() = 0;

  void Awake() override { isInitialized = Bind(); }

  void Start() override {
    if (isInitialized) return;
    isInitialized = Bind();
    OnEnable();
  }

  void OnEnable() override {
    if (!isInitialized) return;
    LocalizationManager::OnLanguageChanged().Connect(*this, [this](LanguageType, LanguageType) { Refresh(); });
    Refresh();
  }

  void OnDisable() override { LocalizationManager::OnLanguageChanged().Disconnect(*this); }

private:
  bool isInitialized = false;
};

}  // namespace tesselko

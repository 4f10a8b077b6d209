#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Tesselko.h"
#include "engine/io/JsonValue.h"

namespace tesselko {

// What the ad service issues for one platform. An empty unit switches its format off.
struct AdUnits {
  std::string key;
  std::string appOpen;
  std::string banner;
  std::string interstitial;
  std::string rewarded;

  void Members(auto& member) {
    member("key", key);
    member("appOpen", appOpen);
    member("banner", banner);
    member("interstitial", interstitial);
    member("rewarded", rewarded);
  }
};

struct AdDeployment {
  AdUnits android;
  AdUnits ios;
  // How revenue reports name the mediation service, to analytics and to attribution.
  std::string platformName;
  std::string revenueSource;

  void Members(auto& member) {
    member("android", android);
    member("ios", ios);
    member("platformName", platformName);
    member("revenueSource", revenueSource);
  }
};

struct AttributionDeployment {
  std::string appToken;
  std::string environment;
  // By the name of the event.
  std::map<std::string, std::string, std::less<>> tokens;

  void Members(auto& member) {
    member("appToken", appToken);
    member("environment", environment);
    member("tokens", tokens);
  }
};

struct StandInSwitches {
  // Off, the ad service fails to start and no ad is ever shown.
  bool ads = true;
  // On, consent is required and asked for with a form.
  bool consentForm = false;

  void Members(auto& member) {
    member("ads", ads);
    member("consentForm", consentForm);
  }
};

// What differs between two installations of the game: addresses, keys, unit ids and tokens. The defaults ship as the
// resource "settings.json".
struct Deployment {
  // The content API's base address, ending in "/app-api". When it is empty the game starts a server of its own and
  // puts that address here.
  std::string contentUrl;
  // The game's number on the content server.
  std::string appId;
  std::string applicationIdentifier;
  // Empty for the pages on the content server's site; read them through PrivacyPage and TermsPage.
  std::string privacyUrl;
  std::string termsUrl;
  AdDeployment ads;
  AttributionDeployment attribution;
  StandInSwitches standIns;
  // What the remote-configuration stand-in serves.
  std::map<std::string, JsonValue, std::less<>> remoteConfig;

  // The settings in force, starting as the shipped ones. Main thread only.
  static Deployment& Current();

  // Takes over whatever the JSON file sets and keeps the rest. When the file is unreadable or malformed, or names a
  // setting that does not exist, this changes nothing and throws a std::runtime_error with one line for the user.
  void MergeFile(const std::filesystem::path& file);

  std::string PrivacyPage() const;
  std::string TermsPage() const;

  void Members(auto& member) {
    member("contentUrl", contentUrl);
    member("appId", appId);
    member("applicationIdentifier", applicationIdentifier);
    member("privacyUrl", privacyUrl);
    member("termsUrl", termsUrl);
    member("ads", ads);
    member("attribution", attribution);
    member("standIns", standIns);
    member("remoteConfig", remoteConfig);
  }
};

}  // namespace tesselko

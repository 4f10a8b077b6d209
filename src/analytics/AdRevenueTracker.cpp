/*
 * Sends an event for each paid impression, adds the amount to a total kept in the preferences,
 * then walks the thresholds and sends those the total has reached and that have no mark yet. Total
 * and marks are flushed as they change, so the sums go on across launches.
 */
#include "analytics/AdRevenueTracker.h"

#include <array>
#include <cmath>

#include "Tesselko.h"
#include "engine/core/Global.h"
#include "engine/io/Preferences.h"
#include "services/analytics/AnalyticsService.h"

namespace tesselko::AdRevenueTracker {
namespace {

constexpr std::string_view TotalKey = "ad_revenue_total_value";
constexpr std::string_view PrefixReported = "ad_revenue_reported_";

struct Threshold {
  double usd;
  std::string_view eventName;
};

constexpr std::array<Threshold, 5> Thresholds{{
    {0.01, "ad_revenue_001"},
    {0.02, "ad_revenue_002"},
    {0.03, "ad_revenue_003"},
    {0.05, "ad_revenue_005"},
    {0.10, "ad_revenue_010"},
}};

}  // namespace

void HandleAdRevenue(double impressionRevenueUsd, const std::string& adPlatform, const std::string& adType,
                     const std::string& campaign, const std::string& adgroup, const std::string& adName) {
  // NaN fails every comparison, so the test for 0 alone would let it through and spoil the stored
  // total for good.
  if (!std::isfinite(impressionRevenueUsd) || impressionRevenueUsd <= 0) return;

  AnalyticsService& analytics = Locate<AnalyticsService>();
  analytics.LogEvent("ad_revenue", {{"currency", "USD"},
                                    {"value", impressionRevenueUsd},
                                    {"ad_platform", adPlatform},
                                    {"ad_type", adType},
                                    {"campaign", campaign},
                                    {"adgroup", adgroup},
                                    {"ad", adName}});

  const double total = Preferences::GetFloat(TotalKey) + impressionRevenueUsd;
  Preferences::SetFloat(TotalKey, static_cast<float>(total));
  Preferences::Flush();

  // One impression can pass several thresholds: a first one of 0.025 reports 0.01 and 0.02, and a
  // later total of 0.03 adds just the third.
  for (const auto& [usd, eventName] : Thresholds) {
    const std::string reportedKey = std::string{PrefixReported}.append(eventName);
    if (total < usd || Preferences::GetInt(reportedKey) != 0) continue;
    analytics.LogEvent(eventName, {{"currency", "USD"}, {"value", total}});
    Preferences::SetInt(reportedKey, 1);
    Preferences::Flush();
  }
}

}  // namespace tesselko::AdRevenueTracker

/*
 * Holds two keys that come in as build definitions and are checked by the compiler, so that a
 * malformed one stops the build instead of reaching a service.
 */
#pragma once

#include "services/KeyForms.h"

// Set with `cmake -DQUORVEL_PUBLISHER_CODE=… -DQUORVEL_ATTRIBUTION_API_KEY=…`.
namespace game {

inline constexpr const char* publisherCode = QUORVEL_PUBLISHER_CODE;
static_assert(services::IsPublisherCode(publisherCode),
              "QUORVEL_PUBLISHER_CODE must be qv and 13 letters and digits");

inline constexpr const char* attributionApiKey = QUORVEL_ATTRIBUTION_API_KEY;
static_assert(services::IsAttributionApiKey(attributionApiKey),
              "QUORVEL_ATTRIBUTION_API_KEY must be 32 capital letters and digits");

}  // namespace game

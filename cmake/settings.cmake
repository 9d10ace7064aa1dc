# Build settings: service keys live here, not in the code. Override with -D at configure time.
set(TALVERIN_AD_APP_KEY "3a7fc21b" CACHE STRING "Application key of the ad mediation service")
set(TALVERIN_ATTRIBUTION_API_KEY "K7Q2M9X4T1B8R6W3Z5N0P2L7D4F9H1J6" CACHE STRING
    "API key of the install-attribution service (32 capital letters and digits)")
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)

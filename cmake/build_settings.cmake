# What the vendors issue for this application. The defaults are enough for the local stand-ins.
set(STUNT_ADVERT_SDK_KEY "" CACHE STRING "The advertising service's key; empty for one that the stand-in takes")
set(STUNT_INTERSTITIAL_AD_UNIT "local-interstitial" CACHE STRING "The ad unit of interstitial adverts")
set(STUNT_REWARDED_AD_UNIT "local-rewarded" CACHE STRING "The ad unit of rewarded adverts")
set(STUNT_BANNER_AD_UNIT "local-banner" CACHE STRING "The ad unit of the banner")
set(STUNT_ATTRIBUTION_APP_TOKEN "local0app000" CACHE STRING "The attribution service's token for the game")
set(STUNT_ATTRIBUTION_TEST_APP_TOKEN "local0test00" CACHE STRING "Its token for the publisher's test application")
set(STUNT_ATTRIBUTION_TEST_START_TOKEN "start0" CACHE STRING "The token of the test application's start event")

if(STUNT_ADVERT_SDK_KEY STREQUAL "")
  # Of the form that the service issues: 86 letters, digits, '-' and '_'.
  set(STUNT_ADVERT_SDK_KEY "local-stand-in-advert-key_012345678901234567890123456789012345678901234567890123456789")
endif()

# A generated file, since a compiler definition would show the key in build logs.
configure_file(sdk/build_settings.cpp.in generated/build_settings.cpp @ONLY)
target_sources(sdk PRIVATE ${PROJECT_BINARY_DIR}/generated/build_settings.cpp)

#pragma once

// The columns of the library lists, as CListWidge::setColTitles and setColSizes read them.
namespace NSLibraryCommon {

inline constexpr const char* kSceneTitles =
    "No.;TITLE;PROTECT;SEL.,RECALL;INPUT?INPUT PATCH LIBRARY;OUTPUT?OUTPUT PATCH LIBRARY;HA?HA LIBRARY;COMMENT;"
    "TIME STAMP;MIDI EVENT;TX;GPI OUT CONTROL,1:2:3:4:5:6:7:8:9:10:11:12;REMOTE;TRANSPORT";
inline constexpr const char* kSceneSizes = "35.3;115.0;55.0;45.0;45?140.0;45?140.0;48?140.0;230.0;130.0;480.0;35.0;"
                                           "20.0:20.0:20.0:20.0:20.0:20.0:20.0:20.0:20.0:20.0:20.0:20.0;50.0;130.0";
inline constexpr const char* kLibraryTitles = "No.;TITLE; ";
inline constexpr const char* kLibrarySizes = "35.3;115.0;146.0";

} // namespace NSLibraryCommon

#pragma once

namespace standin {

/// The two web pages that the stand-in server has in place of the maker's promotions.
extern const char* const HOW_TO_PLAY_PAGE;
extern const char* const CAST_PAGE;

}  // namespace standin

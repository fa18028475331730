#pragma once

namespace support {

/// A shared sheet of four small drawings, for tests and fuzzers that write an art folder of their own.
inline constexpr const char* SHAPES_SHEET = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
    <g id="square" transform="translate(500 500)"><rect class="paint" width="20" height="20" fill="#f00"/></g>
    <g id="ring"><circle r="40" fill="none" stroke="#00f" stroke-width="10"/></g>
    <g id="eye_open"><rect width="4" height="4"/></g>
    <g id="eye_shut"><rect width="4" height="1"/></g>
</svg>)svg";

}  // namespace support

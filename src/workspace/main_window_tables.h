#pragma once

#include <cstdint>
#include <string>

// The stored layout tables of the main window and its sixteen controls, built once on first use.
namespace main_::tables {

const std::string& Window();
const std::string& GroupBox1();
const std::string& LBquell();
const std::string& StaticText3();
const std::string& StaticText4();
const std::string& LBziel();
const std::string& StaticText5();
const std::string& StaticText6();
const std::string& StaticText7();
// The matrix field of index 1 to 4; other indices raise OutOfBoundsException.
const std::string& TEmat(std::int64_t index);
const std::string& PushButton1();
const std::string& CAgraph();
const std::string& Label1();
const std::string& Label2();

} // namespace main_::tables

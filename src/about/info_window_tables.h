#pragma once

#include <string>

// The stored layout tables of the About window and its six controls, built once on first use.
namespace WIInfo::tables {

const std::string& Window();
const std::string& PushButton1();
const std::string& ImageWell1();
const std::string& Canvas1();
const std::string& Label1();
const std::string& Label2();
const std::string& Label3();

} // namespace WIInfo::tables

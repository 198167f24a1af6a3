# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann/json, which reads the speech service's answers. Header-only: this installs the headers,
# split as Debian installs them, and the CMake package the program finds it by.
source_of=nlohmann-json3-dev

build() {
    cmake_cross "$source_dir" -DJSON_BuildTests=OFF -DJSON_Install=ON -DJSON_MultipleHeaders=ON
}

# SPDX-License-Identifier: GPL-3.0-or-later
# PortAudio, dictation's microphone, with the WinMM, DirectSound and WDM-KS host APIs: WASAPI does
# not compile against MinGW-w64 10's headers, and the CMake build wants Microsoft's DirectX SDK,
# where autotools takes DirectSound's headers and import library from the MinGW sysroot. Static
# only, as libtool makes no DLL of it here; its portaudio-2.0.pc already lists the Windows
# libraries that needs (winmm, dsound, ole32, uuid, setupapi) in Libs, not Libs.private. Built
# inside a copy of its source: its Makefile does not make the object folders of a build elsewhere.
source_of=portaudio19-dev

build() {
    cd "$(patched_source)"
    autotools_cross . --with-winapi=wmme,directx,wdmks --with-dxdir=/usr/$host \
        --disable-shared --enable-static
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of the modes that take text and need no reader of documents: conversion into text or a
// folder of text files, transliteration, --detect, --list, --help and --version.
#pragma once

#include "mode_options.h"

namespace tolmerin {

int run_conversion(const ConvertOptions& options);
int run_transliteration(const TransliterateOptions& options);
int run_detection(const DetectOptions& options);
int print_list(const NoOptions&);
int print_help(const NoOptions&);
int print_version(const NoOptions&);

} // namespace tolmerin

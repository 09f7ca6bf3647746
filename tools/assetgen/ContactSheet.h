/*
 * Declares a writer that takes every Picture and a target path, returning a bool.
 */
#pragma once

#include <QString>
#include <vector>

#include "tools/assetgen/Paint.h"

namespace assetgen {

bool WriteContactSheet(const std::vector<Picture>& all, const QString& path);

} // namespace assetgen

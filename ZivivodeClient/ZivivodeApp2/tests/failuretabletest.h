#pragma once

#include "failuretable.h"

#include <QList>

// Runs the failure table's cells of `kinds` (every failure but a refused folder lock), or, with
// `locksRefused`, the cells of a refused folder lock of every kind in a process whose file systems
// refuse every folder lock. The main function of a table test program.
namespace FailureTable {

int runShard(const QList<Kind> &kinds, bool locksRefused, int argc, char **argv);

} // namespace FailureTable

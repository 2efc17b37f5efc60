// The failure table's cells of a folder lock that the file system refuses, of every kind, in a
// process whose file systems refuse every folder lock: see failuretabletest.cpp.
#include "failuretabletest.h"

int main(int argc, char **argv)
{
    return FailureTable::runShard(FailureTable::allKinds(), true, argc, argv);
}

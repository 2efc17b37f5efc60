// The failure table's cells of one kind: see failuretabletest.cpp.
#include "failuretabletest.h"

int main(int argc, char **argv)
{
    return FailureTable::runShard({FailureTable::Kind::FirstInstall}, false, argc, argv);
}

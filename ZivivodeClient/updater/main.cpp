#include "updatefinisher.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    UpdateFinisher::ignorePlainStops();
    const std::vector<std::string> arguments(argv, argv + argc);
    UpdateFinisher finisher(UpdateFinisher::Options::fromEnvironment());
    return finisher.run(arguments);
}

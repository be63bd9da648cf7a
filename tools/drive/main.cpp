// wardling-drive: commands on standard input, what the game does on standard output. See docs/driver.md.
#include <iostream>

#include "app/components.h"
#include "tools/drive/driver.h"

int main(int argc, char** argv) {
  return app::RunProgram(argc, argv, /*headless=*/true, [](const app::Launch& launch) {
    drive::Driver driver(launch.options, app::AllComponentTypes(),
                         [](const platform::TraceRecord& record) { std::cout << record.Json() << '\n'; });
    driver.Open(launch);
    for (std::string line; std::getline(std::cin, line);) {
      if (driver.Run(line)) platform::Trace::Emit("done");
      std::cout.flush();
    }
  });
}

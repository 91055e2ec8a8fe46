// The simulated sender as a program of its own, to be found by the main
// program as hardware:
//   SimulatedSender --model Z|S|V --ip 127.0.0.2 --cards 6x5 [--chain N --type N
//                   --name TEXT --input KIND:WxH@RATE --card-type N
//                   --card-version M.N --card-temperature T
//                   --card-running-time MS --loss R --late R --dup R --seed N
//                   --repeat-page N --verbose]
// It runs until interrupted.
#include <csignal>
#include <cstdio>

#include "SimulatedSender.h"

int main(int argc, char** argv) {
    fenxtest::CSimulatedSender::SOptions options;
    std::string error;
    if (!fenxtest::CSimulatedSender::ParseArguments(argc, argv, &options, &error)) {
        std::fprintf(
            stderr,
            "%s\nusage: %s --model Z|S|V --ip 127.0.0.N --cards PORTSxCARDS "
            "[--chain N] [--type N] [--name TEXT] [--input KIND:WxH@RATE] [--card-type N] "
            "[--card-version M.N] [--card-temperature T] [--card-running-time MS] "
            "[--loss R] [--late R] [--dup R] [--seed N] [--state-seed N] [--repeat-page N] "
            "[--verbose]\n",
            error.c_str(), argv[0]);
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // before the thread starts
    fenxtest::CSimulatedSender sender(options);
    if (!sender.Start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (options.model == 'V')
        std::printf("simulated video processor at %s: %u net ports of %u cards\n",
                    options.ip.c_str(), options.ports, options.cardsPerPort);
    else if (options.senders > 1)
        std::printf("simulated chain of %u %c-family senders at %s: each %u ports of %u cards\n",
                    options.senders, options.model, options.ip.c_str(), options.ports,
                    options.cardsPerPort);
    else
        std::printf("simulated %c-family sender at %s: %u ports of %u cards\n", options.model,
                    options.ip.c_str(), options.ports, options.cardsPerPort);
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    sender.Stop();
    return 0;
}

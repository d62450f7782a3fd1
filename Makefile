# make play   build a Release game and open it in a window
# make test   build with the sanitizers and run every test (the fuzz seeds included)
# make bench  build Release and run the benchmarks
# make fuzz   build the libFuzzer targets with clang and run each for FUZZ_SECONDS
# make monkey build with the sanitizers and play MONKEY_FRAMES frames at random from MONKEY_SEED
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
MONKEY_FRAMES ?= 100000
MONKEY_SEED ?= $(shell date +%s)
FUZZ_TARGETS := slot language soulpanel soulchain items chara enemy newgame dungeon town cutscenes gamemanager wordtables animations charamanager itemmanager

.PHONY: play test bench fuzz monkey

play:
	@tools/install-deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j$(JOBS) --target soulvessel
	build/release/soulvessel

test:
	@tools/install-deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=ON
	cmake --build build/test -j$(JOBS)
	cd build/test && ctest --output-on-failure -j$(JOBS)

bench:
	@tools/install-deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j$(JOBS) --target soulvessel soulvessel-bench
	build/release/soulvessel-bench

# The seed is printed first; a fault prints the last actions and the command that replays the run.
monkey:
	@tools/install-deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=ON
	cmake --build build/test -j$(JOBS) --target soulvessel
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  build/test/soulvessel --headless --monkey $(MONKEY_FRAMES) --seed $(MONKEY_SEED)

# New inputs a run finds go to build/fuzz/corpus/<target>; the checked-in seeds in tests/fuzz/<target> are
# only read. A crash leaves its input as build/fuzz/crash-* and stops the run.
fuzz:
	@tools/install-deps
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSV_SANITIZE=ON -DSV_FUZZ=ON
	cmake --build build/fuzz -j$(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  mkdir -p build/fuzz/corpus/$$t; \
	  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -rss_limit_mb=4096 -artifact_prefix=build/fuzz/ -print_final_stats=1 build/fuzz/corpus/$$t tests/fuzz/$$t \
	    || exit 1; \
	done

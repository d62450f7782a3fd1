# make play   build a Release game and open it in a window
# make test   build with the sanitizers and run every test
# make bench  build Release and run the benchmarks
JOBS ?= $(shell nproc)

.PHONY: play test bench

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

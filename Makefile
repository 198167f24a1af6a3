# The two entries of the README: `make run` and `make check`. Both install what is missing first.
.PHONY: deps build run check check-release check-asan bench format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

run: build
	./build/release/main/tolmerin

check: check-release check-asan

check-release: build
	ctest --preset release

check-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/release/bench/tolmerin_bench --benchmark_counters_tabular=true

format:
	find converter text tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build

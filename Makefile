# The two entries of the README: `make run` and `make check`. Both install what is missing first.
.PHONY: deps build run check check-release check-asan check-qt6 check-long check-atspi package package-check bench fuzz format clean \
	windows-deps windows-build windows windows-check windows-package-check windows-bench

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

run: build
	./build/release/main/tolmerin

check: check-release check-asan check-qt6

check-release: build
	ctest --preset release

check-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	ctest --preset asan

# The long runs: the engine against its reference on many more random texts.
check-long: build
	ctest --test-dir build/release -L long --output-on-failure

# The status line against a screen reader's own bus (AT-SPI), in an X server and a D-Bus session
# of its own: outside `make check`, the ctest label `atspi`.
check-atspi: build
	ctest --test-dir build/release -L atspi --output-on-failure

# The same suite against Qt 6, so that neither Qt rots; release only, to keep the time down.
check-qt6: deps
	@cmake --preset qt6 >/dev/null
	@cmake --build --preset qt6
	ctest --preset qt6

# The .deb of the release build, its dependencies found by dpkg-shlibdeps.
package: build
	cd build/release && cpack -G DEB

# The .deb installed into a fresh Debian 12 root and both programs run there (as root, through
# sudo otherwise; the network reaches the Debian mirror for the root and the package's
# dependencies). Minutes and the network, so outside `make check`: the ctest label `package`.
package-check: build
	ctest --test-dir build/release -L package --output-on-failure

BENCH_FIXTURES := build/release/bench-fixtures

bench: build
	python3 scripts/make-intake-fixtures.py build/release/tools/tolmerin-convert $(BENCH_FIXTURES) --bench
	./build/release/bench/tolmerin_bench --benchmark_counters_tabular=true
	./build/release/bench/tolmerin_window_bench
	TOLMERIN_BENCH_FIXTURES=$(BENCH_FIXTURES) ./build/release/bench/tolmerin_intake_bench
	python3 scripts/make-ocr-fixtures.py $(BENCH_FIXTURES)/ocr --bench
	OMP_THREAD_LIMIT=1 ./build/release/bench/tolmerin_ocr_accuracy_bench $(BENCH_FIXTURES)/ocr
	/usr/bin/time -f "30 scanned pages: %e s, peak memory %M KB" \
		./build/release/tools/tolmerin-convert --read $(BENCH_FIXTURES)/scanned-30-pages.pdf >/dev/null
	python3 scripts/make-docx-fixtures.py build/release/tools/tolmerin-convert $(BENCH_FIXTURES) --bench
	TOLMERIN_BENCH_FIXTURES=$(BENCH_FIXTURES) ./build/release/bench/tolmerin_docx_bench
	/usr/bin/time -f "program alone: peak memory %M KB" ./build/release/tools/tolmerin-convert --list >/dev/null
	python3 scripts/bench-startup.py build/release/tools/tolmerin-convert
	/usr/bin/time -a -o /dev/stdout -f "200-page Word document to Unicode: %e s, peak memory %M KB" \
		./build/release/tools/tolmerin-convert --document $(BENCH_FIXTURES)/bench-200-pages.docx \
		--to AnmolUni --output $(BENCH_FIXTURES)/bench-200-pages-unicode.docx 2>/dev/null
	python3 -c "import sys, zipfile; print('its word/document.xml:', zipfile.ZipFile(sys.argv[1]) \
		.getinfo('word/document.xml').file_size, 'bytes')" $(BENCH_FIXTURES)/bench-200-pages.docx
	/usr/bin/time -a -o /dev/stdout -f "1,000-page Word document to Unicode: %e s (target: under 2 s), peak memory %M KB (target: under 65536)" \
		./build/release/tools/tolmerin-convert --document $(BENCH_FIXTURES)/bench-1000-pages.docx \
		--to AnmolUni --output $(BENCH_FIXTURES)/bench-1000-pages-unicode.docx 2>/dev/null
	/usr/bin/time -a -o /dev/stdout -f "1,000-page Word document back to AnmolLipi: %e s (target: under 2 s), peak memory %M KB (target: under 65536)" \
		./build/release/tools/tolmerin-convert --document $(BENCH_FIXTURES)/bench-1000-pages-unicode.docx \
		--to AnmolLipi --output $(BENCH_FIXTURES)/bench-1000-pages-back.docx 2>/dev/null
	/usr/bin/time -a -o /dev/stdout -f "one run of 100 MB in AnmolLipi to Unicode: %e s, peak memory %M KB (target: under 524288)" \
		./build/release/tools/tolmerin-convert --document $(BENCH_FIXTURES)/long-run-legacy.docx \
		--to AnmolUni --output $(BENCH_FIXTURES)/long-run-legacy-unicode.docx 2>/dev/null
	/usr/bin/time -a -o /dev/stdout -f "one run of 100 MB in Unicode to AnmolLipi: %e s, peak memory %M KB (target: under 524288)" \
		./build/release/tools/tolmerin-convert --document $(BENCH_FIXTURES)/long-run-unicode.docx \
		--to AnmolLipi --output $(BENCH_FIXTURES)/long-run-unicode-anmollipi.docx 2>/dev/null
	rm $(BENCH_FIXTURES)/long-run-*.docx
	python3 scripts/make-odt-fixtures.py build/release/tools/tolmerin-convert $(BENCH_FIXTURES) --bench
	python3 scripts/make-rtf-fixtures.py build/release/tools/tolmerin-convert $(BENCH_FIXTURES) --bench
	for kind in odt rtf; do \
		/usr/bin/time -a -o /dev/stdout -f "200-page .$$kind to Unicode: %e s (target: under 0.5 s), peak memory %M KB" \
			./build/release/tools/tolmerin-convert --document $(BENCH_FIXTURES)/bench-200-pages.$$kind \
			--to AnmolUni --output $(BENCH_FIXTURES)/bench-200-pages-unicode.$$kind 2>/dev/null; \
		/usr/bin/time -a -o /dev/stdout -f "200-page .$$kind back to AnmolLipi: %e s (target: under 0.5 s), peak memory %M KB" \
			./build/release/tools/tolmerin-convert --document $(BENCH_FIXTURES)/bench-200-pages-unicode.$$kind \
			--to AnmolLipi --output $(BENCH_FIXTURES)/bench-200-pages-back.$$kind 2>/dev/null; \
	done
	./build/release/bench/write_sample_text 1024 > $(BENCH_FIXTURES)/prose-1GB.txt
	/usr/bin/time -f "1 GB of prose to AnmolLipi, one thread: %e s (target: at most 2.8 s), peak memory %M KB (target: under 65536)" \
		./build/release/tools/tolmerin-convert --jobs 1 --from AnmolUni --to AnmolLipi \
		$(BENCH_FIXTURES)/prose-1GB.txt >/dev/null
	/usr/bin/time -f "1 GB of prose to AnmolLipi, every core: %e s (target: at most 0.42 s on 15 cores), peak memory %M KB (target: under 65536)" \
		./build/release/tools/tolmerin-convert --from AnmolUni --to AnmolLipi \
		$(BENCH_FIXTURES)/prose-1GB.txt >/dev/null
	rm $(BENCH_FIXTURES)/prose-1GB.txt
	bash scripts/bench-corpus.sh build/release $(BENCH_FIXTURES)

# libFuzzer (clang, ASan and UBSan) on the engine, the clean-up, the Word reader, the speech answer
# and the PDF readers: FUZZ_SECONDS of each, from a seed corpus of the test fixtures.
FUZZ_SECONDS ?= 60

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	bash scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# Windows, cross-built here: every library from Debian's sources (cached in build/windows-deps,
# rebuilt when a version or a recipe changes), the programs and tests with MinGW-w64, the
# installer with NSIS, the tests under Wine in a scratch prefix.
windows-deps: deps
	@bash scripts/windows/build-deps.sh

windows-build: windows-deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows

windows: windows-build
	cd build/windows && cpack -G NSIS

windows-check: windows-build
	xvfb-run -a -s "-screen 0 1920x1200x24" ctest --preset windows

# The installer installed silently into a fresh Wine prefix and both programs tried there against
# the Linux build's results: the ctest label `package` of the Windows build.
windows-package-check: windows build
	xvfb-run -a -s "-screen 0 1920x1200x24" ctest --test-dir build/windows -L package --output-on-failure

format:
	find converter transliteration files encodings text docx resources intake main tools voice bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build

# The converter's throughput under Wine beside the Linux build's, on the same 100 MB of prose.
windows-bench: windows-build build
	bash scripts/windows/bench-throughput.sh build/windows build/release

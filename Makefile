# A thin front for the presets in CMakePresets.json. `make run ARGS=--tester` passes options on.
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')

define build_preset
	cmake --preset $(1) --log-level=WARNING
	cmake --build --preset $(1)
endef

.PHONY: run test test-window build bench format lint
.NOTPARALLEL:

run:
	@scripts/install-packages game
	$(call build_preset,game)
	build/release/quorvel $(ARGS)

test:
	@scripts/install-packages game server test
	$(call build_preset,test)
	ctest --preset test --parallel $(shell nproc)

test-window:
	@scripts/install-packages game window
	$(call build_preset,game)
	tests/window/play-one-run build/release

build:
	@scripts/install-packages game server
	$(call build_preset,release)

bench:
	@scripts/install-packages game server bench window
	$(call build_preset,bench)
	tools/bench/run build/release

format:
	@scripts/install-packages lint
	clang-format -i $(SOURCES)

lint:
	@scripts/install-packages game server bench lint
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-layers
	cmake --preset lint --log-level=WARNING
	run-clang-tidy -quiet -p build/lint > build/lint/report.txt 2>&1 || { cat build/lint/report.txt; exit 1; }

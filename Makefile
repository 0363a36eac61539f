# A thin front to the CMake presets. Every target installs and builds what it needs.

PREFIX ?= /usr/local
SCRIPT ?= examples/world.vbs
# How long each fuzzer runs, and which of them do (all, unless some are named).
SECONDS ?= 600
FUZZERS ?=
SOURCES = $(shell find $(wildcard platform src host tools tests bench fuzz examples) \
                       -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,TARGET) leaves standard output alone, since a script may write an image there.
build = cmake --preset $(1) --log-level=WARNING >/dev/null && \
        cmake --build --preset $(1) --target $(2) >&2

# $(call packages,GROUP...) installs what those groups of packages.txt need and is missing.
packages = tools/install-packages $(1) >&2

.PHONY: all run test check bench fuzz install format clean

all:
	@$(call packages,run)
	@$(call build,release,products)

run: all
	@build/bin/orvane-script "$(SCRIPT)" $(ARGS)

test:
	@$(call packages,run test)
	@$(call build,release,all)
	@ctest --preset release

check:
	@$(call packages,run test check)
	@clang-format --dry-run --Werror $(SOURCES)
	@$(call build,sanitize,all)
	@ctest --preset sanitize
	@$(call build,thread,robustness_tests)
	@ctest --preset thread

bench:
	@$(call packages,run test bench)
	@$(call build,release,all)
	@tools/fetch-bench-data build/bench/data
	@for program in build/bench/bin/*; do $$program --benchmark_counters_tabular || exit; done

install: all
	@cmake --install build --prefix $(PREFIX)

fuzz:
	@$(call packages,run test fuzz)
	@$(call build,fuzz,fuzzers)
	@fuzz/run $(SECONDS) $(FUZZERS)

format:
	@$(call packages,check)
	@clang-format -i $(SOURCES)

clean:
	rm -rf build

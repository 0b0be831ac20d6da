// Compiles Luau's libraries into TESSARY_LUAU_OUT_DIR, where CMake links them from: with C++ exceptions for errors
// (so that unwinding runs the destructors of the host's frames) and without the native code generator.
use std::env;
use std::path::PathBuf;

fn main() {
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-env-changed=TESSARY_LUAU_OUT_DIR");
    let out_dir = PathBuf::from(env::var_os("TESSARY_LUAU_OUT_DIR").expect("TESSARY_LUAU_OUT_DIR is not set"));
    let artifacts = luau0_src::Build::new()
        .out_dir(&out_dir)
        .use_longjmp(false)
        .enable_codegen(false)
        // cmake/Luau.cmake gives the engine the same two values: lua.h derives the registry's and the globals'
        // pseudo-indices from the C stack limit, so the two sides must never differ.
        .set_max_cstack_size(1_000_000)
        .set_vector_size(3)
        .build();
    // A library removed from the output folder is built again.
    for lib in artifacts.libs() {
        let file = artifacts.lib_dir().join(format!("lib{lib}.a"));
        println!("cargo:rerun-if-changed={}", file.display());
    }
}

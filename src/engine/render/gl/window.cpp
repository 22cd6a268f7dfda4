/*
 * Opens the SDL window with its OpenGL ES context, and passes input, drawing and rumble between
 * SDL and the engine. Open builds everything in a fixed order: video, window, context, phone
 * hardware, then the renderer, which needs a current context. Whatever fails on the way comes back
 * as an Error, and the parts already made are released by Members. After that each frame can poll,
 * draw and present, with the drawable size read afresh each time.
 */
#include "engine/render/window.h"

#include <fmt/core.h>
#include <malloc.h>

#include "engine/core/assert.h"
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/gl/sdl_events.h"

namespace ks::inline engine {
namespace {

// SDL keeps only its latest error, so this must be called before any other SDL call can replace
// it.
Error LibraryError(std::string_view cause) { return {fmt::format("{} ({})", cause, SDL_GetError())}; }

/// A software renderer allocates and frees megabytes a frame. Left alone, the C library hands them back to
/// the system each time, and frames take several times as long.
void KeepFreedMemory() {
  // Up to 1 GiB of free memory may stay at the top of the heap before it is trimmed.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // Blocks under 32 MiB come from the heap, not from a mapping of their own that would be unmapped
  // as soon as it is freed.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

/// The drivers that draw into nothing, with no desktop anywhere.
bool DrawsIntoNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// The hints and environment must be set before SDL_Init, which reads them, and the GL attributes
// before the window is created.
Result<> StartVideo(const WindowOptions& options) {
  // The override priority wins even over a driver named in the environment.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  // Otherwise each touch would arrive twice, as a finger and as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  // The final 0 keeps a value that the environment already has.
  for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
    SDL_setenv(name, options.appId.c_str(), 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return LibraryError("there is no display");

  // The library falls back to drawing into nothing, which only someone who asked for it wants.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && DrawsIntoNothing(SDL_GetCurrentVideoDriver())) {
    return Error{"there is no display to open a window on"};
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  return {};
}

// Needs a current context, as glGetString has nothing to answer from without one.
GraphicsDevice DescribeDevice() {
  const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Compares in lower case, so that "SwiftShader" matches "swiftshader".
  const auto named = [&name](std::string_view word) { return Contains(ToLower(name), word); };
  return {name, named("llvmpipe") || named("softpipe") || named("swiftshader") || named("software")};
}

}  // namespace

/// In the order of their making, so that they close in the reverse.
struct Window::Members {
  // As the first member it is destroyed last, after all that SDL handed out. It also calls
  // SDL_Quit when Open gives up early.
  struct Library {
    ~Library() { SDL_Quit(); }
  } library;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
  std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> accelerometer{nullptr, SDL_SensorClose};
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> motor{nullptr, SDL_HapticClose};
  // Destroyed before the context, so that GL objects it holds are deleted while there is still a
  // context to delete them from.
  std::optional<gl::FrameRenderer> renderer;
  GraphicsDevice device;
  bool askedToClose = false;

  /// Made before the window exists.
  gl::FrameRenderer& Renderer() {
    KS_ASSERT(renderer.has_value());
    return *renderer;
  }

  // All of this is optional. A missing part leaves its pointer null, and the window opens
  // regardless.
  void OpenPhoneHardware() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR | SDL_INIT_HAPTIC) != 0) return;
    // Ends at the first accelerometer that opens; one that fails to open leaves the pointer null,
    // and the search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(i));
    }
    if (SDL_NumHaptics() > 0) motor.reset(SDL_HapticOpen(0));
    // A motor that cannot play simple rumbles is closed again, so a motor that is set can be used
    // by Rumble without further checks.
    if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
  }
};

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
  KeepFreedMemory();
  auto members = std::make_unique<Members>();
  if (const Result<> started = StartVideo(options); !started) return started.GetError();

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  members->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags));
  // Creating the context also makes it current, which everything below relies on. Without a window
  // the context stays null, so one check covers both failures.
  if (members->window) members->context.reset(SDL_GL_CreateContext(members->window.get()));
  if (!members->context) return LibraryError("OpenGL ES 3.0 is not available");
  // Offscreen there is no display to wait for, so vsync is ignored.
  SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
  if (!options.offscreen) members->OpenPhoneHardware();

  members->device = DescribeDevice();
  try {
    members->renderer.emplace(members->device.software);
  } catch (const AssetError& error) {
    return Error{error.what()};
  }
  return std::unique_ptr<Window>(new Window(std::move(members)));
}

void Window::ShowError(const std::string& title, const std::string& message) {
  // Told to draw into nothing, the library would still put its box on any display that it finds, to wait
  // there for a player who never sees it. Nor may it take the signals: Ctrl+C ends the program meanwhile.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL counts the users of a subsystem, so this works with or without an open window, and the
  // matching quit below leaves a running one alone.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  if (!DrawsIntoNothing(SDL_GetCurrentVideoDriver()))
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(std::unique_ptr<Members> members) : members_(std::move(members)) {}

Window::~Window() = default;

const GraphicsDevice& Window::Device() const { return members_->device; }

Vec2i Window::Size() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(members_->window.get(), &size.x, &size.y);
  // Each side is at least 1, so an aspect ratio never divides by zero.
  return glm::max(size, 1);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(members_->window.get()) & SDL_WINDOW_MINIMIZED; }

bool Window::WasAskedToClose() const { return members_->askedToClose; }

void Window::Poll(std::vector<InputEvent>& events) {
  events.clear();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Read for each event, since polling can itself bring in a new window size.
    Vec2i points;
    SDL_GetWindowSize(members_->window.get(), &points.x, &points.y);
    // Nothing sets this back to false, so the request holds until the window is gone.
    if (event.type == SDL_QUIT) members_->askedToClose = true;
    if (std::optional<InputEvent> input = gl::Translate(event, points, Size()))
      events.push_back(std::move(*input));
  }
}

void Window::Draw() { members_->Renderer().Draw(Size()); }

void Window::Present() { SDL_GL_SwapWindow(members_->window.get()); }

void Window::Finish() { glFinish(); }

Bitmap Window::Capture() { return members_->Renderer().CaptureScreen(Size()); }

Bitmap Window::Capture(const Camera& camera) { return members_->Renderer().Capture(camera); }

const FrameStats& Window::Stats() const { return members_->Renderer().Stats(); }

void Window::Rumble(float strength, float seconds) {
  // SDL takes a strength of 0 to 1 and whole milliseconds: 0.25 seconds becomes 250.
  if (members_->motor)
    SDL_HapticRumblePlay(members_->motor.get(), Clamp01(strength), RoundToInt(seconds * 1000.f));
}

}  // namespace ks::inline engine

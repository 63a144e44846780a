/*
 * Opens the single SDL window with its OpenGL 3.3 core context, turns SDL events into input and
 * engine signals, and carries each frame from drawing to display. Open fills an Impl step by step,
 * and the Impl destructor undoes the steps that were reached. A frame runs BeginFrame, the draws,
 * an optional ReadPixels, then Present: BeginFrame binds the multisampled target or the back
 * buffer, and Resolve copies the samples across before they are read or swapped. Other code finds
 * the window through openWindow. The GL calls here need the window's context current on the
 * calling thread.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string_view>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/input/detail/SdlPointerEvents.h"
#include "engine/render/WindowSignals.h"
#include "engine/render/gl/GpuTextures.h"

namespace qx {
namespace {

// Not an owner: Open's caller holds the window, and ~Window clears this pointer.
Window* openWindow = nullptr;
// Starts at 1, so the 0 an Impl begins with never equals a real context's number.
uint64_t nextContextId = 1;

// The window's own buffers are single-sampled; multisampling happens in a target of our own (see
// Window::Impl), so the samples can be chosen once the renderer is known, with one context made.
SDL_Window* CreateSdlWindow(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and context, so they are set first; the
  // reset drops values left by earlier calls.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          options.width, options.height, flags);
}

constexpr int kGpuSamples = 4;
constexpr int kMaxSamples = 16;

// QX_MSAA overrides the number of samples per pixel (0 turns multisampling off).
Result<std::optional<int>> RequestedSamples() {
  const char* text = std::getenv("QX_MSAA");
  // An empty optional means no override, which differs from 0: Open then picks the count by
  // renderer.
  if (!text || !*text) return std::optional<int>();
  char* end = nullptr;
  const long samples = std::strtol(text, &end, 10);
  // "8" leaves end at the terminator and passes. "4x" stops at the x, "abc" stops at its first
  // letter, and a number too long for a long is clamped by strtol to a value above 16, so all
  // three are errors.
  if (*end != '\0' || samples < 0 || samples > kMaxSamples) {
    return MakeError("QX_MSAA=\"" + std::string(text) + "\": expected a number of samples from 0 to " +
                     std::to_string(kMaxSamples));
  }
  return std::optional<int>(static_cast<int>(samples));
}

// Mesa's CPU renderers: every sample of a multisampled frame is drawn and stored by the processor,
// which then has four times the pixels to fill and keeps 17 MB more for a portrait window.
bool IsSoftwareRenderer() {
  // glGetString answers only with a current context, so Open calls this after making one. With no
  // name the renderer counts as hardware.
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string_view renderer(name);
  // A substring match, since the name carries extra details: "llvmpipe (LLVM 15.0.6, 256 bits)"
  // matches on its first word.
  for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (renderer.find(software) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

namespace {
constexpr size_t kMaxFramesInFlight = 2;
}  // namespace

// Owns the SDL and GL handles. Open may drop it half filled, so null or 0 in a handle means that
// it was not made and needs no release.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  uint64_t contextId = 0;
  bool vsync = false;
  WindowLifecycle lifecycle;
  // One fence per presented frame still being drawn, oldest first.
  std::deque<GLsync> framesInFlight;
  // The multisampled target the frame is drawn into when samples > 0, resolved into the window's back
  // buffer before it is read or shown.
  int samples = 0;
  GLuint target = 0;
  GLuint targetColor = 0;
  GLuint targetDepth = 0;
  int targetWidth = 0;
  int targetHeight = 0;
  // True from a BindTarget that chose the multisampled target until Resolve has copied it, so a
  // frame's samples are copied once even if ReadPixels comes before Present.
  bool unresolved = false;

  void UpdateScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
  }

  void DeleteTarget() {
    if (target) glDeleteFramebuffers(1, &target);
    if (targetColor) glDeleteRenderbuffers(1, &targetColor);
    if (targetDepth) glDeleteRenderbuffers(1, &targetDepth);
    target = targetColor = targetDepth = 0;
    targetWidth = targetHeight = 0;
  }

  // Renderbuffer storage is made for one size, so a new size means a new target. Colour and depth
  // must have the same sample count for the framebuffer to be complete.
  void MakeTarget(int width, int height) {
    DeleteTarget();
    glGenRenderbuffers(1, &targetColor);
    glBindRenderbuffer(GL_RENDERBUFFER, targetColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &targetDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, targetDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, targetColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, targetDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Warning("window: a multisampled frame of " + std::to_string(samples) +
                   " samples cannot be made here; drawing without multisampling");
      DeleteTarget();
      // Setting samples to 0 makes the fallback permanent for this window; otherwise BindTarget
      // would try again, and warn again, on each frame.
      samples = 0;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return;
    }
    targetWidth = width;
    targetHeight = height;
  }

  void BindTarget() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A drawable size of 0 skips the allocation and keeps the old target, which is used again if
    // the window comes back at the same size.
    if (samples > 0 && width > 0 && height > 0 &&
        (target == 0 || width != targetWidth || height != targetHeight)) {
      MakeTarget(width, height);
    }
    // Checked afresh because MakeTarget may have failed and cleared both samples and target. In
    // that case, or with a zero size, the frame goes straight to framebuffer 0, the window's own.
    const bool multisampled = samples > 0 && target != 0 && width == targetWidth && height == targetHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? target : 0);
    unresolved = multisampled;
  }

  void Resolve() {
    if (!unresolved) return;
    unresolved = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination rectangles are identical because GL refuses a multisampled blit that
    // scales. Only colour is copied; depth is of no use once the frame is drawn.
    glBlitFramebuffer(0, 0, targetWidth, targetHeight, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  ~Impl() {
    // Fences are made only in Present, so with no context the queue is empty and no GL call
    // happens here. Everything made in the context goes before the context, and the context before
    // its window.
    for (GLsync fence : framesInFlight) glDeleteSync(fence);
    if (context) {
      DeleteTarget();
      // GL objects die with the context; caches must not hand out their names afterwards.
      detail::ForgetAllGpuTextures();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
  if (openWindow) return MakeError("cannot open a window: one is already open");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return MakeError(std::string("cannot open a window: ") + SDL_GetError());
  }
  auto requested = RequestedSamples();
  if (!requested) return MakeError("cannot open a window: " + requested.error());
  // From here on an early return destroys impl, which releases the context and window if they
  // exist and balances SDL_InitSubSystem.
  auto impl = std::make_unique<Impl>();
  impl->window = CreateSdlWindow(options);
  if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->window || !impl->context) {
    return MakeError(std::string("cannot make an OpenGL 3.3 context (video driver \"") +
                     (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") +
                     "\"): " + SDL_GetError());
  }
  // epoxy packs the version as major * 10 + minor: 33 is 3.3, and a driver giving 21 is reported
  // as "2.1".
  if (epoxy_gl_version() < 33) {
    return MakeError("cannot make an OpenGL 3.3 context: the driver gives OpenGL " +
                     std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10));
  }
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // The override wins over the default, and the driver's limit wins over both: QX_MSAA=8 on a
  // driver with a limit of 4 gives 4. Unset, it is 0 on a software renderer and at most 4
  // elsewhere.
  impl->samples =
      std::min(requested.value().value_or(IsSoftwareRenderer() ? 0 : kGpuSamples), int(maxSamples));
  impl->contextId = nextContextId++;
  // The swap interval belongs to the current context, so it is set after the context is made.
  // vsync ends up true only when it was asked for and the driver accepted it.
  impl->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!impl->vsync) SDL_GL_SetSwapInterval(0);
  SDL_DisableScreenSaver();
  // The real drawable size can differ from the requested one, as in desktop fullscreen, so Screen
  // is set from the window and not from the options.
  impl->UpdateScreenSize();
  auto window = std::unique_ptr<Window>(new Window(std::move(impl)));
  openWindow = window.get();
  return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
  // Cleared before impl_ is destroyed, so Current() already gives null while the context is being
  // torn down.
  if (openWindow == this) openWindow = nullptr;
}

Window* Window::Current() { return openWindow; }

bool Window::vsync() const { return impl_->vsync; }
bool Window::minimized() const { return impl_->lifecycle.minimized(); }
bool Window::focused() const { return impl_->lifecycle.focused(); }
uint64_t Window::contextId() const { return impl_->contextId; }

std::string Window::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

namespace {

std::optional<WindowSignal> SignalOf(const SDL_Event& event, SDL_Window* window) {
  // SDL_QUIT carries no window id, so it is tested before the id check. SDL sends it as well as
  // the close event when the last window closes, so one click can give CloseRequested twice.
  if (event.type == SDL_QUIT) return WindowSignal::CloseRequested;
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window)) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return WindowSignal::CloseRequested;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowSignal::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowSignal::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowSignal::Minimized;
    // Any of these three means the window can be seen again. Those that arrive while it was not
    // minimized are dropped by WindowLifecycle::Apply.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowSignal::Restored;
    default:
      return std::nullopt;
  }
}

// F11, or Alt+Enter, as desktop games do.
bool IsFullscreenToggle(const SDL_Event& event) {
  // Key repeats are ignored, or holding F11 would flip the mode over and over.
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 ||
         ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

}  // namespace

void Window::PumpEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Pointer handling sees each event first, whatever the branches below make of it.
    FeedPointerFromSdl(event, impl_->window);
    if (IsFullscreenToggle(event)) {
      // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so the test is true in
      // either fullscreen mode and the toggle then returns to a window.
      const bool fullscreen = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(impl_->window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      impl_->UpdateScreenSize();
    } else if (const auto signal = SignalOf(event, impl_->window)) {
      impl_->lifecycle.Apply(*signal, engine);
    }
  }
}

void Window::BeginFrame() { impl_->BindTarget(); }

void Window::Present() {
  // The samples must reach the back buffer before the swap shows it; after a ReadPixels this does
  // nothing.
  impl_->Resolve();
  SDL_GL_SwapWindow(impl_->window);
  // A swap need not hand the frame to the driver (the offscreen driver's pbuffer swap does nothing), and
  // a software renderer then keeps every frame's commands and buffers queued: memory grows by the
  // frame. Each frame is flushed, and at most kMaxFramesInFlight are drawn ahead of the oldest.
  impl_->framesInFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  // With a limit of 2, the third Present finds three fences and waits for the first frame, so the
  // queue leaves here with two at most.
  while (impl_->framesInFlight.size() > kMaxFramesInFlight) {
    GLsync oldest = impl_->framesInFlight.front();
    impl_->framesInFlight.pop_front();
    constexpr GLuint64 kOneSecond = 1000000000ull;
    // The wait ends after a second even if the frame is unfinished, and the fence is deleted
    // either way, so a stalled driver slows the loop but cannot hang it here.
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kOneSecond);
    glDeleteSync(oldest);
  }
}

RgbaImage Window::ReadPixels() const {
  RgbaImage image;
  image.width = Screen::width();
  image.height = Screen::height();
  // Widened to size_t before multiplying, so a large frame's byte count does not overflow int.
  std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * image.height * 4);
  impl_->Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  // GL gives the bottom row first and the image wants the top row first: with a height of 3, row 0
  // is copied from row 2, row 1 from row 1 and row 2 from row 0.
  for (int row = 0; row < image.height; ++row) {
    std::copy_n(bottomUp.data() + rowBytes * static_cast<size_t>(image.height - 1 - row), rowBytes,
                image.rgba.data() + rowBytes * static_cast<size_t>(row));
  }
  // What blending left in the alpha channel is not part of the picture.
  for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  return image;
}

}  // namespace qx

// The real bus through libusb-1.0.
#include "dp/usb/LocationId.h"
#include "dp/usb/UsbBus.h"

#include <libusb.h>

#include <algorithm>
#include <climits>
#include <mutex>

namespace dp::usb {

namespace {

using Clock = std::chrono::steady_clock;

// Serves both plain result codes and the negative counts that transfers and the device list
// return. Codes without a case of their own, such as an overflow or a lack of memory, end up as
// Io. Callers with a count must test its sign first, since a positive count would also fall into
// the default.
Status fromLibusb(int error) {
    switch (error) {
    case LIBUSB_SUCCESS:
        return Status::Ok;
    case LIBUSB_ERROR_NO_DEVICE:
        return Status::Gone;
    case LIBUSB_ERROR_NOT_FOUND:
        return Status::NotFound;
    case LIBUSB_ERROR_BUSY:
        return Status::Busy;
    case LIBUSB_ERROR_ACCESS:
        return Status::NoAccess;
    case LIBUSB_ERROR_TIMEOUT:
        return Status::Timeout;
    case LIBUSB_ERROR_PIPE:
        return Status::Stall;
    case LIBUSB_ERROR_INVALID_PARAM:
        return Status::Invalid;
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return Status::Unsupported;
    default:
        return Status::Io;
    }
}

// libusb takes time-outs in ms as unsigned int, 0 meaning none: the shortest
// wait stands for 0 here.
unsigned int libusbTimeout(std::chrono::milliseconds timeout) {
    // A negative remainder can arrive here from bulkWrite when its deadline has passed. It becomes
    // 1 ms instead of wrapping to a huge unsigned wait.
    return static_cast<unsigned int>(std::clamp<int64_t>(timeout.count(), 1, INT_MAX));
}

// Names a device by its bus number and the chain of ports leading to it, so the same socket gives
// the same id as long as the bus number stays. Gives nullopt when libusb can't tell the ports or
// the path doesn't fit the id.
std::optional<uint32_t> locationOf(libusb_device* device) {
    uint8_t ports[8];
    const int levels = libusb_get_port_numbers(device, ports, sizeof ports);
    if (levels < 0)
        return std::nullopt;
    // A bus above 255 or a port above 15 is refused here, which keeps such a device out of both
    // the listing and openDevice.
    return composeLocationId(libusb_get_bus_number(device),
                             std::span<const uint8_t>(ports, static_cast<size_t>(levels)));
}

// The device's printer interfaces in its active configuration.
void listInterfaces(libusb_device* device, uint32_t locationId,
                    std::vector<PrinterInterface>* out) {
    // Entries are appended and nothing is cleared, so one vector can collect the interfaces of
    // many devices. A device whose descriptors can't be read, or that has no active configuration,
    // adds nothing and raises no error.
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
        return;
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS || config == nullptr)
        return;
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        const libusb_interface& interface = config->interface[i];
        // Each alternate setting gets its own entry. An interface with protocol 1 in setting 0 and
        // protocol 2 in setting 1 gives two entries with the same interfaceNumber.
        for (int a = 0; a < interface.num_altsetting; ++a) {
            const libusb_interface_descriptor& setting = interface.altsetting[a];
            if (setting.bInterfaceClass != kPrinterClass ||
                setting.bInterfaceSubClass != kPrinterSubclass)
                continue;
            PrinterInterface found;
            found.locationId = locationId;
            found.vendorId = descriptor.idVendor;
            found.productId = descriptor.idProduct;
            // Kept for readDeviceId, which derives the configuration index of its request from it.
            found.configurationValue = config->bConfigurationValue;
            found.interfaceNumber = setting.bInterfaceNumber;
            found.alternateSetting = setting.bAlternateSetting;
            found.protocol = setting.bInterfaceProtocol;
            out->push_back(found);
        }
    }
    // libusb allocated the descriptor tree. The entries hold plain numbers copied out of it, so
    // they outlive this call.
    libusb_free_config_descriptor(config);
}

// The bulk endpoints of the interface's alternate setting; 0 when missing.
void findEndpoints(libusb_device* device, const PrinterInterface& which, uint8_t* in,
                   uint8_t* out) {
    *in = 0;
    *out = 0;
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS || config == nullptr)
        return;
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        const libusb_interface& interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting; ++a) {
            const libusb_interface_descriptor& setting = interface.altsetting[a];
            // Both numbers must agree, because alternate settings of one interface may have
            // different endpoints.
            if (setting.bInterfaceNumber != which.interfaceNumber ||
                setting.bAlternateSetting != which.alternateSetting)
                continue;
            for (int e = 0; e < setting.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& endpoint = setting.endpoint[e];
                // The transfer type is only a part of bmAttributes, hence the mask. Interrupt and
                // isochronous endpoints are passed over.
                if ((endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) !=
                    LIBUSB_TRANSFER_TYPE_BULK)
                    continue;
                // The top bit of the address gives the direction: 0x81 goes to in, 0x02 goes to
                // out. The first bulk endpoint of each direction wins. 0 can mean "missing"
                // because endpoint 0 is the control endpoint, which interface descriptors don't
                // list.
                uint8_t* slot = (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_IN) != 0 ? in : out;
                if (*slot == 0)
                    *slot = endpoint.bEndpointAddress;
            }
        }
    }
    libusb_free_config_descriptor(config);
}

// An opened printer interface. It owns a handle on which the interface is already claimed and the
// alternate setting chosen. One mutex is held for the whole of each transfer, so a read waiting
// for its time-out holds back writes, control requests and the reset.
class LibusbDevice : public Device {
public:
    LibusbDevice(libusb_device_handle* handle, PrinterInterface which, uint8_t in, uint8_t out)
        : handle_(handle)
        , which_(which)
        , in_(in)
        , out_(out) {}
    // The release needs an open handle, so it comes before the close.
    ~LibusbDevice() override {
        libusb_release_interface(handle_, which_.interfaceNumber);
        libusb_close(handle_);
    }

    const PrinterInterface& printerInterface() const override { return which_; }

    Status controlIn(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index,
                     uint16_t length, std::vector<uint8_t>* received,
                     std::chrono::milliseconds timeout) override {
        // The buffer is there to be filled, so a request type whose direction bit says host to
        // device is refused before anything is sent.
        if (received == nullptr || (requestType & LIBUSB_ENDPOINT_IN) == 0)
            return Status::Invalid;
        std::lock_guard guard(lock_);
        // The vector is sized to the full length so that libusb can write into it, then cut to
        // what came. With length 1024 and a reply of 100 bytes, the caller gets 100 bytes.
        received->assign(length, 0);
        const int n = libusb_control_transfer(handle_, requestType, request, value, index,
                                              received->data(), length, libusbTimeout(timeout));
        if (n < 0) {
            received->clear();
            return fromLibusb(n);
        }
        received->resize(static_cast<size_t>(n));
        return Status::Ok;
    }

    Status bulkWrite(const uint8_t* data, size_t size, size_t* written,
                     std::chrono::milliseconds timeout) override {
        if (written == nullptr || (data == nullptr && size > 0))
            return Status::Invalid;
        *written = 0;
        // The count is already zeroed, so a caller may read it after this return as well.
        if (out_ == 0)
            return Status::Unsupported;
        std::lock_guard guard(lock_);
        // One deadline covers the whole write. Each piece gets only the time the earlier ones left
        // over.
        const auto deadline = Clock::now() + timeout;
        // Pieces of 1 MiB fit libusb's int length and let the deadline be looked at between them.
        // A write of 2.5 MiB goes out as 1, 1 and 0.5 MiB.
        constexpr size_t kPiece = 1u << 20;
        while (*written < size) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The first piece is tried even when no time is left, with the 1 ms that libusbTimeout
            // gives it. Only later pieces are cut off here.
            if (left.count() <= 0 && *written > 0)
                return Status::Timeout;
            const int piece = static_cast<int>(std::min(size - *written, kPiece));
            int transferred = 0;
            const int result =
                libusb_bulk_transfer(handle_, out_, const_cast<uint8_t*>(data + *written), piece,
                                     &transferred, libusbTimeout(left));
            *written += static_cast<size_t>(std::max(transferred, 0));
            // The bytes of a failed piece are counted before this test, so after a time-out or a
            // stall *written tells how far the transfer got.
            if (result != LIBUSB_SUCCESS)
                return fromLibusb(result);
        }
        // Also reached with size 0, where the loop doesn't run and nothing is sent.
        return Status::Ok;
    }

    Status bulkRead(uint8_t* buffer, size_t capacity, size_t* received,
                    std::chrono::milliseconds timeout) override {
        if (received == nullptr || buffer == nullptr || capacity == 0)
            return Status::Invalid;
        *received = 0;
        if (in_ == 0)
            return Status::Unsupported;
        std::lock_guard guard(lock_);
        int transferred = 0;
        // A single transfer, with the capacity cut to what libusb's int can hold. It may end with
        // fewer bytes than asked for, so callers must go by *received.
        const int result = libusb_bulk_transfer(
            handle_, in_, buffer, static_cast<int>(std::min<size_t>(capacity, INT_MAX)),
            &transferred, libusbTimeout(timeout));
        *received = static_cast<size_t>(std::max(transferred, 0));
        // Bytes that arrived before the time-out are a read of their own.
        if (result == LIBUSB_ERROR_TIMEOUT && *received > 0)
            return Status::Ok;
        return fromLibusb(result);
    }

    Status softReset() override {
        std::lock_guard guard(lock_);
        // SOFT_RESET: class request 2 to the interface (host to device, class, interface).
        constexpr uint8_t kSoftResetType = 0x21;
        // The request has no data stage, and its index carries the interface number alone, without
        // the alternate setting.
        const int result = libusb_control_transfer(handle_, kSoftResetType, 2, 0,
                                                   which_.interfaceNumber, nullptr, 0, 5000);
        // The halts are cleared only once the device has taken the reset. Their own results aren't
        // looked at, so Ok speaks for the reset request alone.
        if (result < 0)
            return fromLibusb(result);
        // The pipes start afresh on the host's side too.
        if (in_ != 0)
            libusb_clear_halt(handle_, in_);
        if (out_ != 0)
            libusb_clear_halt(handle_, out_);
        return Status::Ok;
    }

private:
    std::mutex lock_;
    // Owned: closed by the destructor and by nothing else once the device object exists.
    libusb_device_handle* handle_;
    PrinterInterface which_;
    uint8_t in_;
    uint8_t out_;
};

// Owns the libusb context. Devices opened from this bus must be destroyed before it, because
// libusb_exit expects their handles to be closed by then.
class LibusbBus : public Bus {
public:
    explicit LibusbBus(libusb_context* context)
        : context_(context) {}
    ~LibusbBus() override { libusb_exit(context_); }

    Status printerInterfaces(std::vector<PrinterInterface>* out) override {
        if (out == nullptr)
            return Status::Invalid;
        out->clear();
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(context_, &list);
        // A negative count is a libusb error code, and then there is no list to free.
        if (count < 0)
            return fromLibusb(static_cast<int>(count));
        // A device that can't be placed or described is left out, and the listing as a whole still
        // succeeds.
        for (ssize_t i = 0; i < count; ++i)
            if (const auto locationId = locationOf(list[i]))
                listInterfaces(list[i], *locationId, out);
        // The 1 also drops the reference the list holds on each device.
        libusb_free_device_list(list, 1);
        // Alternate settings of one interface compare equal, and the stable sort leaves them in
        // descriptor order. preferredInterface depends on the order, as it takes the first that
        // fits.
        std::stable_sort(out->begin(), out->end(), [](const auto& a, const auto& b) {
            return a.locationId != b.locationId ? a.locationId < b.locationId
                                                : a.interfaceNumber < b.interfaceNumber;
        });
        return Status::Ok;
    }

    Status openDevice(const PrinterInterface& which, std::unique_ptr<Device>* out) override {
        if (out == nullptr)
            return Status::Invalid;
        out->reset();
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(context_, &list);
        if (count < 0)
            return fromLibusb(static_cast<int>(count));
        libusb_device* device = nullptr;
        // The extra reference keeps the device valid after the list is freed. A device without a
        // location gives an empty optional, which never equals an id.
        for (ssize_t i = 0; i < count && device == nullptr; ++i)
            if (locationOf(list[i]) == which.locationId)
                device = libusb_ref_device(list[i]);
        libusb_free_device_list(list, 1);
        if (device == nullptr)
            return Status::NotFound;
        const Status status = open(device, which, out);
        // Needed on success and failure alike. An open handle holds a reference of its own, so the
        // device stays valid for it.
        libusb_unref_device(device);
        return status;
    }

private:
    // Reads the descriptors afresh instead of relying on the caller's entry, which may come from
    // an earlier listing. The new device is given the entry found now.
    static Status open(libusb_device* device, const PrinterInterface& asked,
                       std::unique_ptr<Device>* out) {
        std::vector<PrinterInterface> interfaces;
        listInterfaces(device, asked.locationId, &interfaces);
        const auto match = std::find_if(interfaces.begin(), interfaces.end(), [&](const auto& i) {
            return i.interfaceNumber == asked.interfaceNumber &&
                   i.alternateSetting == asked.alternateSetting;
        });
        // The device is there but lacks the interface, which callers can tell from the NotFound of
        // an empty location.
        if (match == interfaces.end())
            return Status::Unsupported;
        // From here on a failing step must close the handle itself, and after the claim release
        // the interface too. LibusbDevice takes over both duties only at the end.
        libusb_device_handle* handle = nullptr;
        if (const int opened = libusb_open(device, &handle); opened != LIBUSB_SUCCESS)
            return fromLibusb(opened);
        // Only an answer of 1 leads to a detach. Where libusb can't tell or doesn't support the
        // question, the answer is negative and the claim below decides.
        const int number = match->interfaceNumber;
        // The system's own printer driver lets go of the interface.
        if (libusb_kernel_driver_active(handle, number) == 1 &&
            libusb_detach_kernel_driver(handle, number) != LIBUSB_SUCCESS) {
            libusb_close(handle);
            return Status::InterfaceBusy;
        }
        // The claim must come before the alternate setting is chosen and before any bulk transfer.
        if (const int claimed = libusb_claim_interface(handle, number); claimed != LIBUSB_SUCCESS) {
            libusb_close(handle);
            return fromLibusb(claimed);
        }
        // Setting 0 is the default one, so only another setting needs a request to the device.
        if (match->alternateSetting != 0) {
            const int set =
                libusb_set_interface_alt_setting(handle, number, match->alternateSetting);
            if (set != LIBUSB_SUCCESS) {
                libusb_release_interface(handle, number);
                libusb_close(handle);
                return set == LIBUSB_ERROR_NO_DEVICE ? Status::Gone : Status::NotReady;
            }
        }
        // A missing endpoint doesn't fail the open. It stays 0, and transfers in that direction
        // then answer Unsupported.
        uint8_t in = 0, outEndpoint = 0;
        findEndpoints(device, *match, &in, &outEndpoint);
        *out = std::make_unique<LibusbDevice>(handle, *match, in, outEndpoint);
        return Status::Ok;
    }

    libusb_context* context_;
};

} // namespace

// Gives null on failure, with the reason in *error if the caller passed one. The bus gets a
// context of its own, so its libusb_exit leaves other users of libusb in the process alone.
std::unique_ptr<Bus> Bus::openLibusb(std::string* error) {
    libusb_context* context = nullptr;
    if (const int result = libusb_init(&context); result != LIBUSB_SUCCESS) {
        if (error != nullptr)
            *error = std::string("libusb: ") + libusb_strerror(result);
        return nullptr;
    }
    return std::make_unique<LibusbBus>(context);
}

} // namespace dp::usb
